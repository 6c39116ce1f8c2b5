// The reels of a dispatch instruction on the test server: what the picker
// offers (the job bag's own reels and those of the partner's job bags with
// the same article number, in stock), picking by box, reel, code and import
// line, the missing quantity, and the assignment written with the reels'
// states: a reel taken off is offered again, all or nothing under a failure
// at every statement.

#include "dispatch/instructions/diszpotekercsek.h"
#include "dispatch/instructions/taskatekercsek.h"
#include "dispatch/notes/ujszallittekercs.h"

#include "tests/stock/keszletinvariansok.h"

#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "platform/grid/cxgrid.h"
#include "tests/support/businesssuite.h"
#include "tests/support/sparsefile.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <random>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_diszpotekercsek {

namespace {

using namespace DiszpoTekercsek;

// Seeds reels that differ in job bag, partner, article number, state and activity, so that each
// rule of the offer has a reel that breaks it. TTekercsValasztas keeps the picks in memory,
// DiszpoTekercsekMentes writes them to an instruction inside the caller's transaction, and
// Hozzarendelesek reads back what the instruction holds. The window tests go through the same
// steps by way of the controls.
class DiszpoTekercsekSuite : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};

    void SetUp() override
    {
        // Job bags 500 and 501 share partner 7 and article C-1, 502 has the partner but no article
        // number, and 503 has the article but another partner. State 10 is in stock and 20 is
        // assigned to an instruction. So 1203 is taken, 1204 is deleted, and box 16 holds nothing
        // but a taken reel.
        Db().Exec(L("delete from diszpotekercs; delete from tekercsek; delete from tasdobozok; delete from szallit;"
                    " delete from autolog; delete from taska;"
                    "insert into taska (szam, taskaszam, partner, cikkszam) values (500, 'T500', 7, 'C-1'),"
                    " (501, 'T501', 7, 'C-1'), (502, 'T502', 7, ''), (503, 'T503', 8, 'C-1');"
                    "insert into tasdobozok (tdob_kod, tdob_taska, tdob_szam) values (12, 500, 1), (13, 501, 1),"
                    " (14, 502, 1), (15, 503, 1), (16, 500, 2);"
                    "insert into tekercsek (tek_kod, tek_taska, tek_szam, tek_dobozkod, tek_allapot, tek_pld, tek_x_aktiv)"
                    " values (1201, 500, 1, 12, 10, 100, true), (1202, 500, 2, 12, 10, 150, true),"
                    " (1203, 500, 3, 12, 20, 100, true), (1204, 500, 4, 12, 10, 100, false),"
                    " (1301, 501, 1, 13, 10, 200, true), (1401, 502, 1, 14, 10, 300, true),"
                    " (1501, 503, 1, 15, 10, 400, true), (1601, 500, 5, 16, 20, 50, true);"
                    "insert into szallit (kod, taskaszam, tipus, pld) values (1, 500, 1, 1000)"));
    }
    static QString E(const QString& sql) { return Conn()->QueryValue(sql).toString(); }
    // Keeps the order of the vector, so the comparisons also check the order of the picks.
    static QString Kodok(const std::vector<TTekercs>& v)
    {
        QStringList r;
        for (const TTekercs& t : v)
            r << QString::number(t.Kod);
        return r.join(L(","));
    }
};

TEST_F(DiszpoTekercsekSuite, PicksByBoxReelCodeAndImport)
{
    TTekercsValasztas v(500, 1000);
    // Box 16 is missing because its only reel is taken, 14 and 15 because their job bags do not
    // match.
    EXPECT_EQ(v.Dobozok(), QList<int>({12, 13})) << "boxes holding reels on offer";
    TDialogScript s;
    // Box 12 holds four reels but raises one message: the taken 1203 is refused aloud, while the
    // deleted 1204 is passed over in silence.
    s.Expect(L("Érvénytelen tekercs azonosító!"), L("OK"));   // 1203 of the box, assigned elsewhere
    v.Kereses(L("*12"));
    EXPECT_EQ(Kodok(v.Valasztott()), L("1201,1202")) << "a reel assigned elsewhere or deleted is not picked";
    // 1000 asked less 100 and 150 picked.
    EXPECT_EQ(v.Hianyzo(), 750);
    v.Kereses(L("1201"));
    EXPECT_EQ(v.Hianyzo(), 750) << "a reel scanned twice is picked once";
    // Blanks around the scanned code are ignored. The 200 of reel 1301 brings 750 down to 550.
    v.Kereses(L(" 1301 "));
    EXPECT_EQ(v.Hianyzo(), 550) << "the partner's job bag with the same article number";
    s.Expect(L("Érvénytelen tekercs azonosító!"), L("OK"));
    v.Kereses(L("1401"));   // another article number
    s.Expect(L("Érvénytelen tekercs azonosító!"), L("OK"));
    v.Kereses(L("1501"));   // another partner
    s.Expect(L("Érvénytelen tekercs azonosító!"), L("OK"));
    v.Kereses(L("1203"));   // assigned elsewhere
    // After the star a text that is no number and a box that is not on offer give different
    // messages.
    s.Expect(L("Érvénytelen dobozszám!"), L("OK"));
    v.Kereses(L("*x"));
    s.Expect(L("Érvénytelen doboz azonosító!"), L("OK"));
    v.Kereses(L("*16"));    // its only reel is assigned
    s.Expect(L("Érvénytelen tekercs azonosító!"), L("OK"));
    // Without a star the text is a reel code and has to be a number as a whole; the leading 12 is
    // not used.
    v.Kereses(L("12a"));
    // An empty search does nothing and shows no message, so nothing is queued for it.
    v.Kereses(QString());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Taking 1202 off gives its 150 back: 550 becomes 700.
    v.Torles(1202);
    EXPECT_EQ(v.Hianyzo(), 700);
    // The code is the part before the first comma. Reel 1202 returns at the end of the list, not
    // to its earlier place, and 700 less 150 is 550 again.
    v.Import({L("1202,első sor"), L("1201"), L("")});
    EXPECT_EQ(Kodok(v.Valasztott()), L("1201,1301,1202")) << "a line without a comma is skipped";
    EXPECT_EQ(v.Hianyzo(), 550);

    // Two empty article numbers must not count as a match, or the empty field would link unrelated
    // job bags of the partner.
    TTekercsValasztas sajat(502, 100);
    EXPECT_EQ(sajat.Dobozok(), QList<int>({14})) << "an empty article number offers the job bag's own reels only";
    // The third argument holds earlier picks as reel code, box and quantity. The missing quantity
    // is 100 - 400 and may go below zero when more is picked than asked.
    TTekercsValasztas semmi(503, 100, {{1501, 15, 400}});
    EXPECT_EQ(semmi.Hianyzo(), -300) << "the reels already picked count";
}

TEST_F(DiszpoTekercsekSuite, AssignmentAndTakingOff)
{
    {
        TPgTransaction tr(Conn());
        // The list passed is the complete content the instruction should have, not an addition:
        // the second save below names only 1202 and thereby takes 1201 off.
        DiszpoTekercsekMentes(tr, 1, {{1201, 12, 100}, {1202, 12, 150}});
        tr.Commit();
    }
    EXPECT_EQ(Kodok(Hozzarendelesek(1)), L("1201,1202"));
    EXPECT_EQ(E(L("select string_agg(tek_kod || ':' || tek_allapot, ',' order by tek_kod) from tekercsek where tek_kod in"
                  " (1201, 1202)")),
              L("1201:20,1202:20"));
    {
        TPgTransaction tr(Conn());
        DiszpoTekercsekMentes(tr, 1, {{1202, 12, 150}});
        tr.Commit();
    }
    EXPECT_EQ(Kodok(Hozzarendelesek(1)), L("1202"));
    // Reel 1201 is back at state 10. Its assignment row is not deleted but marked as ended, also
    // with the value 10, though in another column with its own meaning.
    EXPECT_EQ(E(L("select tek_allapot || '/' || (select string_agg(dtek_allapot::text, ',') from diszpotekercs where"
                  " dtek_tekercskod = 1201) from tekercsek where tek_kod = 1201")),
              L("10/10")) << "the reel taken off is back in stock and its row no longer current";
    // Only changes are logged. Reel 1202 is in both saves and appears once; 1201 appears when put
    // on and when taken off.
    EXPECT_EQ(E(L("select string_agg(tipus || ':' || kod || ':' || allapot, ',' order by id) from autolog")),
              L("25:1201:20,25:1202:20,25:1201:10"));
    // Offered again, and can go on another instruction.
    TTekercsValasztas v(500, 100);
    v.Kereses(L("1201"));
    EXPECT_EQ(Kodok(v.Valasztott()), L("1201"));
    Conn()->ExecSQL(L("insert into szallit (kod, taskaszam, tipus, pld) values (2, 500, 2, 100)"));
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [] {
        // Both saves share one transaction, so a failure in the second also has to undo the first.
        TPgTransaction tr(Conn());
        DiszpoTekercsekMentes(tr, 2, {{1201, 12, 100}});
        DiszpoTekercsekMentes(tr, 1, {});
        tr.Commit();
        return true;
    });
    EXPECT_GT(n, 4);
    // Instruction 2 holds 1201 and instruction 1 is empty, which leaves nothing after the slash.
    EXPECT_EQ(Kodok(Hozzarendelesek(2)) + L("/") + Kodok(Hozzarendelesek(1)), L("1201/"));
}

// Over random picks of many reels on two instructions (reels put on, kept
// and taken off), the assignment by one statement a table leaves the same
// rows in every table, in the same order, as the statements per reel.
TEST_F(DiszpoTekercsekSuite, AssignmentByOneStatementATableEqualsTheStatementsPerReel)
{
    QStringList sql;
    // Forty more reels in stock for the random picks. One arg() call fills both places of %1, the
    // reel's code and its number.
    for (int k = 2000; k < 2040; ++k)
        sql << L("insert into tekercsek (tek_kod, tek_taska, tek_szam, tek_dobozkod, tek_allapot, tek_pld, tek_x_aktiv)"
                 " values (%1, 500, %1, 12, 10, 10, true)")
                   .arg(k);
    sql << L("insert into szallit (kod, taskaszam, tipus, pld) values (2, 500, 2, 100)");
    Db().Exec(sql.join(u';'));
    // Puts the three tables into one text for comparison. The keys dtek_kod and id serve only for
    // ordering: a number drawn from a PostgreSQL sequence is not given back by a rollback, so
    // printed keys could differ between the two runs. Ordering by them still compares the order of
    // writing.
    const QString allapot = L(
        "select concat_ws(' ; ', (select string_agg(concat_ws(':', dtek_diszpokod, dtek_tekercskod, dtek_allapot), ','"
        " order by dtek_kod) from diszpotekercs), (select string_agg(tek_kod || ':' || tek_allapot, ',' order by"
        " tek_kod) from tekercsek), (select string_agg(concat_ws(':', tipus, kod, allapot, userkod), ',' order by id)"
        " from autolog))");
    // A fixed seed: the standard defines the numbers of mt19937, so a failing round can be
    // repeated.
    std::mt19937 r(11920);
    // Indexed by the instruction's code, 1 or 2, so element 0 stays empty and 3 - diszpo is the
    // other instruction.
    std::vector<int> reszei[3];   // what each instruction holds now
    for (int kor = 0; kor < 12; ++kor) {
        SCOPED_TRACE(kor);
        const int diszpo = 1 + int(r() % 2);
        std::vector<TTekercs> v;
        // Keeps about two of three reels the instruction holds; the others are taken off unless
        // the next loop picks them again.
        for (int k : reszei[diszpo])
            if (r() % 3)
                v.push_back({k, 12, 10});
        // Adds about one reel in five, but none that the other instruction holds, since a reel may
        // be on one instruction at a time, and none already in the list.
        for (int k = 2000; k < 2040; ++k)
            if (r() % 5 == 0 && std::find(reszei[3 - diszpo].begin(), reszei[3 - diszpo].end(), k) == reszei[3 - diszpo].end()
                && std::none_of(v.begin(), v.end(), [k](const TTekercs& t) { return t.Kod == k; }))
                v.push_back({k, 12, 10});
        // Mixes kept and new reels, so the order of writing cannot agree merely because the codes
        // were ascending.
        std::shuffle(v.begin(), v.end(), r);
        QString vart;
        {
            // The statements per reel, rolled back.
            TPgTransaction tr(Conn());
            // Read before the first write, as both loops compare with what the instruction held at
            // the start.
            const std::vector<TTekercs> regi = Hozzarendelesek(diszpo);
            const auto benne = [](const std::vector<TTekercs>& l, int k) {
                return std::any_of(l.begin(), l.end(), [k](const TTekercs& t) { return t.Kod == k; });
            };
            // New reels go first, in the order of the picks, then the ones taken off, in the order
            // they were held. The log is compared in this order, so DiszpoTekercsekMentes has to
            // follow it too.
            for (const TTekercs& t : v)
                if (!benne(regi, t.Kod)) {
                    Conn()->ExecSQL(L("insert into diszpotekercs (dtek_diszpokod, dtek_tekercskod) values ($1, $2)"),
                                    {diszpo, t.Kod});
                    TekercsAllapotAllitas(tr, t.Kod, TekercsDiszpon);
                }
            for (const TTekercs& t : regi)
                if (!benne(v, t.Kod)) {
                    // The condition dtek_allapot = 0 selects the current assignment; a reel that
                    // was on this instruction before also has ended rows.
                    Conn()->ExecSQL(L("update diszpotekercs set dtek_allapot = $3 where dtek_diszpokod = $1 and"
                                      " dtek_tekercskod = $2 and dtek_allapot = 0"),
                                    {diszpo, t.Kod, HozzarendelesVege});
                    TekercsAllapotAllitas(tr, t.Kod, TekercsKeszleten);
                }
            // Taken before the rollback, while the transaction still sees its own changes. The
            // rollback then lets the second run start from the same rows.
            vart = E(allapot);
            tr.Rollback();
        }
        {
            TPgTransaction tr(Conn());
            DiszpoTekercsekMentes(tr, diszpo, v);
            tr.Commit();
        }
        EXPECT_EQ(E(allapot), vart);
        reszei[diszpo].clear();
        for (const TTekercs& t : v)
            reszei[diszpo].push_back(t.Kod);
    }
    // Guards against rounds that change too little: equal results would prove nothing if few reels
    // had been put on or taken off.
    EXPECT_GT(E(L("select count(*) from autolog")).toInt(), 40);
    EXPECT_GT(E(L("select count(*) from diszpotekercs where dtek_allapot = 10")).toInt(), 5);
}

// The picker window: offered boxes, picks through its controls, the
// missing quantity, and the assignment saved on "OK" only.
TEST_F(DiszpoTekercsekSuite, PickerWindowAssignsOnOk)
{
    TDialogScript s;
    // The function runs in place of the user while the window is open, and its return value closes
    // the window with that result.
    s.ExpectForm(L("TUjSzallitTekercsForm"), [](TForm* f) {
        auto* p = qobject_cast<TUjSzallitTekercsForm*>(f);
        EXPECT_EQ(p->Dobozok->RecordCount(), 2);
        EXPECT_EQ(p->Kert->Value(), 1000);
        p->edKereses->SetText(L("1201"));
        p->btnKeresesFelveszClick();
        EXPECT_EQ(p->edKereses->Text(), QString()) << "the field is emptied for the next scan";
        // The reels taken are those of the current box. Box 13 offers 1301 with 200, so 1000 - 100
        // - 200 leaves 700.
        p->Dobozok->Last();   // box 13
        p->btnDobozFelveszClick();
        EXPECT_EQ(p->mdValasztott->RecordCount(), 2);
        EXPECT_EQ(p->Hianyzo->Value(), 700);
        return TModalResult(mrCancel);
    });
    EXPECT_FALSE(UjSzallitTekercs::DiszpoTekercsekKivalasztasa(1, 500, 1000));
    EXPECT_EQ(E(L("select count(*) from diszpotekercs")), L("0")) << "cancelled: nothing assigned";
    s.ExpectForm(L("TUjSzallitTekercsForm"), [](TForm* f) {
        auto* p = qobject_cast<TUjSzallitTekercsForm*>(f);
        p->edKereses->SetText(L("1301"));
        p->btnKeresesFelveszClick();
        return TModalResult(mrOk);
    });
    EXPECT_TRUE(UjSzallitTekercs::DiszpoTekercsekKivalasztasa(1, 500, 1000));
    EXPECT_EQ(Kodok(Hozzarendelesek(1)), L("1301"));
    // Only a message is queued and no form: for a job bag without reels the picker returns false.
    s.Expect(L("A táskához nincs készlet tekercs!"), L("OK"));
    Conn()->ExecSQL(L("insert into taska (szam, taskaszam, partner) values (504, 'T504', 9)"));
    EXPECT_FALSE(UjSzallitTekercs::DiszpoTekercsekKivalasztasa(1, 504, 10)) << "a job bag without reels";
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// Every selected row is picked: two reels of a box, two boxes, two rows of
// the (hidden) list of all reels on offer; the import button reads a chosen
// file's lines up to their first comma.
TEST_F(DiszpoTekercsekSuite, PickerTakesEverySelectedRowAndAnImportedFile)
{
    QTemporaryDir dir;
    const QString fajl = dir.filePath(QStringLiteral("tekercsek.txt"));
    {
        QFile f(fajl);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1301,200 pld\n1201\n");
    }
    auto f = std::make_unique<TUjSzallitTekercsForm>();
    ASSERT_TRUE(f->Betoltes(500, 1000, {}));
    EXPECT_TRUE(f->gridOsszes->isHidden());
    EXPECT_TRUE(f->btnOsszesFelvesz->isHidden());
    // Sorted, so the comparison does not depend on the order of picking. The walk moves the list's
    // cursor to its end, which matters for the delete button below.
    auto kodok = [&f] {
        QStringList l;
        for (f->mdValasztott->First(); !f->mdValasztott->Eof(); f->mdValasztott->Next())
            l << f->mdValasztott->FieldByName(QStringLiteral("tek_kod"))->AsString();
        l.sort();
        return l.join(L(","));
    };
    // The reel list follows the current box, so the box is chosen first. It shows the taken 1203
    // but not the deleted 1204.
    ASSERT_TRUE(f->Dobozok->Locate(QStringLiteral("tdob_kod"), 12));
    ASSERT_EQ(f->Tekercsek->RecordCount(), 3);   // 1201, 1202, 1203 (the last assigned elsewhere)
    f->tvTekercsek->Controller()->SelectRecords({0, 1});
    f->btnTekercsFelvesz->click();
    EXPECT_EQ(kodok(), L("1201,1202"));
    EXPECT_EQ(f->Hianyzo->Value(), 750);

    // The list of all reels: 1201, 1202, 1301 on offer.
    EXPECT_EQ(f->OsszesTekercs->RecordCount(), 3);
    // Both rows are selected, yet the button works on the current row. That is 1202, where the
    // walk in kodok() ended, so 1201 remains.
    f->tvValasztott->Controller()->SelectAll();
    f->btnTorles->click();   // the current one only
    EXPECT_EQ(f->mdValasztott->RecordCount(), 1);
    EXPECT_EQ(kodok(), L("1201"));
    // Rows 0 and 2 are 1201 and 1301. Qt's click() also works on a hidden button as long as it is
    // enabled.
    f->tvOsszes->Controller()->SelectRecords({0, 2});
    f->btnOsszesFelvesz->click();
    EXPECT_EQ(kodok(), L("1201,1301")) << "1201 was on the list already";

    auto g = std::make_unique<TUjSzallitTekercsForm>();
    ASSERT_TRUE(g->Betoltes(500, 1000, {}));
    g->tvDobozok->Controller()->SelectAll();
    TDialogScript d;
    d.Expect(L("Érvénytelen tekercs azonosító!"), L("OK"));   // 1203 of box 12 is assigned elsewhere
    g->btnDobozFelvesz->click();
    EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
    // 1201 and 1202 from box 12 and 1301 from box 13; the refused 1203 does not stop the second
    // box.
    EXPECT_EQ(g->mdValasztott->RecordCount(), 3) << "both boxes";

    auto h = std::make_unique<TUjSzallitTekercsForm>();
    ASSERT_TRUE(h->Betoltes(500, 1000, {}));
    TDialogScript s;
    s.ExpectFile(TDialogKind::OpenFile, QString(), fajl);
    h->btnImport->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(h->mdValasztott->RecordCount(), 1) << "the line without a comma picks nothing";
    EXPECT_EQ(h->mdValasztott->FieldByName(QStringLiteral("tek_kod"))->AsInteger(), 1301);

    // A list above 16 MiB (sparse) is refused unread with its size; nothing is picked.
    const QString nagy = dir.filePath(QStringLiteral("nagy.txt"));
    // The first line is a valid pick of 1201, so an empty list at the end shows that the content
    // was not used.
    ASSERT_TRUE(tvxtest::WriteSparseFile(nagy, "1201,1 pld\n", 17LL * 1024 * 1024));
    auto k = std::make_unique<TUjSzallitTekercsForm>();
    ASSERT_TRUE(k->Betoltes(500, 1000, {}));
    TDialogScript t;
    t.ExpectFile(TDialogKind::OpenFile, QString(), nagy);
    t.Expect(L("A(z) %1 fájl mérete (17 MB) nagyobb a megengedett 16 MB-nál.").arg(nagy), L("OK"));
    k->btnImport->click();
    EXPECT_TRUE(t.Ok()) << t.Report().toStdString();
    EXPECT_EQ(k->mdValasztott->RecordCount(), 0);
}

TEST_F(DiszpoTekercsekSuite, ReelSearchOfAJobBag)
{
    TTaskatekercsekForm f;
    f.Megnyitas(500, 16);
    EXPECT_EQ(f.Dobozok->FieldByName(QStringLiteral("tdob_kod"))->AsInteger(), 16) << "opened on the box asked";
    // The search moves both lists: first to the reel's box, away from 16, then to the reel within
    // it.
    f.Kereses(1202);
    EXPECT_EQ(f.Dobozok->FieldByName(QStringLiteral("tdob_kod"))->AsInteger(), 12);
    EXPECT_EQ(f.Tekercsek->FieldByName(QStringLiteral("tek_kod"))->AsInteger(), 1202);
    TDialogScript s;
    s.Expect(L("Ismeretlen azonosító!"), L("OK"));
    f.Kereses(9999);
    s.Expect(L("Törölt tekercs!"), L("OK"));
    f.Kereses(1204);
    // The suite's SetUp does not touch the partner table, so partner 7 may exist already and the
    // insert has to put up with that.
    Conn()->ExecSQL(L("insert into partner (code, company) values (7, 'Vevő Kft') on conflict do nothing"));
    s.Expect(L("A tekercs a(z) T501"), L("OK"));
    f.Kereses(1301);
    // The reel belongs to the job bag and is not deleted, but its box 99 has no row in tasdobozok,
    // so there is no box to move to.
    Conn()->ExecSQL(L("insert into tekercsek (tek_kod, tek_taska, tek_szam, tek_dobozkod, tek_allapot, tek_pld) values"
                      " (1701, 500, 9, 99, 10, 5)"));
    s.Expect(L("A tekercsnél hibás a doboz azonosító!"), L("OK"));
    f.Kereses(1701);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_diszpotekercsek
