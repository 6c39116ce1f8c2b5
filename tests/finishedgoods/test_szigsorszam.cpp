// Strict serial numbering on the test server: the collision matrix of a
// confirmation (touching, enclosing, adjacent, strict off, its own range,
// serials beyond 2^31), the group's bounds, the history row and the job-bag
// log of each change, the next free start, a failure at every statement,
// two workstations confirming overlapping ranges at once, the set-up dialog
// and the used-range list's highlight.
#include "finishedgoods/finishedgoodsinit.h"
#include "finishedgoods/getszigsorszform.h"
#include "finishedgoods/sorszamokform.h"
#include "finishedgoods/szigsorszam.h"
#include "finishedgoods/ujszigsorszform.h"
#include "tests/stock/keszletinvariansok.h"

#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "hooks/finishedgoodshooks.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/zarvaras.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include "platform/core/utf8.h"

namespace test_szigsorszam {

namespace {

// 2^32 = 4294967296, past what 32 bits can hold, so a serial cut to an int anywhere on its way
// would change value and fail a comparison. The cast comes before the shift because shifting a
// plain int by 32 is undefined.
constexpr qint64 Nagy = qint64(1) << 32;

// The groups and job bags are seeded once for the whole suite, so every test has to leave them as
// it found them. Some tests work inside a transaction they never commit; those that commit put the
// rows back with SQL at their end.
class SzigoruSorszam : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Conn()->ExecSQL(L("insert into partner (code, company) values (7, 'Nyomda Kft.')"));
        // Group 3 runs from 2^31 to 2^33, so both of its bounds are already outside a signed
        // 32-bit integer. Group 4 is the only inactive one.
        Conn()->ExecSQL(
            L("insert into szigsorszcikk (kod, nev, sorszamjel, sorszamtol, sorszamig, sorszamhossz, aktiv) values"
              " (1, 'Számlatömb', 'AB', 1000, 1999, 7, true), (2, 'Üres', 'CD', 1, 100, 6, true),"
              " (3, 'Nagy', 'EF', $1, $2, 12, true), (4, 'Régi', 'GH', 1, 500, 5, false)"),
            {qint64(1) << 31, Nagy * 2});
        // The rows above carry explicit codes, which do not advance the sequence. After this call
        // the next code drawn from it is 11, clear of 1 to 4.
        Conn()->QueryValue(L("select setval('szigsorszcikk_kod_seq', 10)"));
        // 10 is the job bag being set up; 11 strict in group 1, 12 in group 1
        // with strict numbering off, 13 strict beyond 2^32 in group 3.
        Conn()->ExecSQL(
            L("insert into taska (szam, taskaszam, cim, partner, cikkszam, szigsorsz, szigsorszcikk, sorszamtol,"
              " sorszamig, sorszamjel, sorszamhossz) values"
              " (10, '26/0010', 'Bizonylat', 7, 'C-1', true, 1, 1500, 1599, 'AB', 7),"
              " (11, '26/0011', 'Tömb', 7, 'C-1', true, 1, 1100, 1199, 'AB', 7),"
              " (12, '26/0012', 'Kikapcsolt', 7, 'C-1', false, 1, 1300, 1399, 'AB', 7),"
              " (13, '26/0013', 'Jegy', 7, 'C-2', true, 3, $1, $2, 'EF', 12)"),
            {Nagy, Nagy + 10});
    }

protected:
    // The job bag's record in edit state, as the editor hands it over.
    static std::unique_ptr<TTervixQuery> Taska(int Szam = 10)
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from taska where szam = :szam"), true));
        q->ParamByName(L("szam"))->SetAsInteger(Szam);
        q->Open();
        q->Edit();
        return q;
    }
    // Gives the value as text whatever its type, so several columns can be compared at once
    // through concat_ws. That function writes booleans as t or f and skips nulls, so a null column
    // would shorten the result.
    static QString Ertek(const QString& Sql, const QVariantList& P = {})
    {
        return Conn()->QueryValue(Sql, P).toString();
    }
    // The table name is joined into the statement because an identifier cannot be bound as a
    // parameter.
    static int Darab(const char* Tabla) { return Ertek(L("select count(*) from ") + L(Tabla)).toInt(); }

    // The rights list is shared by the whole process and the dialog tests overwrite it, so it is
    // put back after each test.
    void TearDown() override { TervixJogok::FelhasznaloJogai() = FJogok; }

    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    // Copied while the fixture is constructed, before a test body can assign other rights.
    QList<int> FJogok = TervixJogok::FelhasznaloJogai();
};

TEST_F(SzigoruSorszam, ConfirmationRefusesCollisionsAndRangesOutsideItsGroup)
{
    const QString utkozik = L("A sorszám ütközik egy másik táskával!");
    const QString kezdo = L("A kezdő sorszám kisebb, mint a törzsben megadott!");
    const QString vegso = L("A végső sorszám nagyobb, mint a törzsben megadott!");
    struct TEset {
        const char* Nev;
        int Csoport;
        qint64 Tol, Ig;
        QString Hiba;
    };
    // Ranges include both ends, so two of them collide when each starts no later than the other
    // ends. Against job bag 11 (1100-1199), 1000-1100 collides on serial 1100 while 1000-1099 is
    // free. An empty message means the confirmation must succeed.
    const TEset esetek[] = {
        {"the group's bounds", 2, 1, 100, {}},
        {"one below the group's start", 2, 0, 100, kezdo},
        {"one above the group's end", 2, 1, 101, vegso},
        {"start above end", 2, 60, 50, kezdo},
        {"touching another's start", 1, 1000, 1100, utkozik},
        {"touching another's end", 1, 1199, 1250, utkozik},
        {"enclosing another", 1, 1050, 1250, utkozik},
        {"inside another", 1, 1120, 1130, utkozik},
        {"next to another's start", 1, 1000, 1099, {}},
        {"next to another's end", 1, 1200, 1250, {}},
        {"over a job bag with strict numbering off", 1, 1300, 1399, {}},
        {"its own stored range", 1, 1500, 1599, {}},
        {"beyond 2^32 touching", 3, Nagy + 10, Nagy + 20, utkozik},
        {"beyond 2^32 next to", 3, Nagy + 11, Nagy + 20, {}},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // Each case has its own transaction, which is never committed. An accepted case is
        // therefore undone before the next, and a later refusal can still expect the seeded row.
        TPgTransaction tr(Conn());
        auto t = Taska();
        const SzigSorsz::TEredmeny r = SzigSorsz::Megerosites(tr, t.get(), {e.Csoport, true, e.Tol, e.Ig});
        EXPECT_EQ(r.Hiba, e.Hiba);
        // Read over the connection that holds the transaction, so an accepted but uncommitted
        // change is visible here.
        const QString sor = Ertek(L("select concat_ws(' ', szigsorszcikk, sorszamtol, sorszamig) from taska where"
                                    " szam = 10"));
        if (e.Hiba.isEmpty()) {
            EXPECT_EQ(sor, QString::number(e.Csoport) + L(" ") + QString::number(e.Tol) + L(" ") +
                               QString::number(e.Ig));
            // The caller's open record must carry the new range too, not only the table.
            EXPECT_EQ(t->FieldByName(L("sorszamig"))->AsLargeInt(), e.Ig);
        } else {
            EXPECT_EQ(sor, L("1 1500 1599")) << "a refusal writes nothing";
            EXPECT_EQ(Darab("szigsorszlog"), 0);
        }
    }
}

TEST_F(SzigoruSorszam, EveryChangeWritesOneHistoryRowAndOneLogEntry)
{
    TPgTransaction tr(Conn());
    // The log is compared with this starting count, so entries already there do not matter.
    const int naplo = Darab("naplo");
    auto t = Taska();
    // The same group and range that job bag 10 already has, so the call succeeds with an empty
    // list of changes.
    SzigSorsz::TEredmeny r = SzigSorsz::Megerosites(tr, t.get(), {1, true, 1500, 1599});
    EXPECT_TRUE(r.Ok() && r.Valtozasok.isEmpty());
    EXPECT_EQ(Darab("szigsorszlog"), 0) << "a confirmation without a change writes nothing";
    EXPECT_EQ(Darab("naplo"), naplo);

    // The range lies inside group 3 and clear of job bag 13, which ends at 2^32 + 10.
    r = SzigSorsz::Megerosites(tr, t.get(), {3, true, Nagy + 100, Nagy + 199});
    ASSERT_TRUE(r.Ok()) << r.Hiba.toStdString();
    EXPECT_EQ(r.Valtozasok.join(L("|")), L("Új kezdő sorszám: 4294967396|Új végső sorszám: 4294967495|"
                                           "Sorszám csoport: Nagy"));
    EXPECT_EQ(Ertek(L("select concat_ws('|', kod, taska, sorszamtol, sorszamig, aktiv, userkod) from szigsorszlog")),
              L("3|26/0010 Bizonylat|4294967396|4294967495|t|Teszt Elek"));
    // Mark and length were not passed in; they follow the group, from AB and 7 to EF and 12.
    EXPECT_EQ(Ertek(L("select concat_ws('|', sorszamjel, sorszamhossz) from taska where szam = 10")), L("EF|12"));
    EXPECT_EQ(Ertek(L("select megjegyzes from naplo where taska = 10 order by kod desc limit 1")),
              L("Szigorú sorszám változás"));
    EXPECT_TRUE(Ertek(L("select leiras from naplo where taska = 10 order by kod desc limit 1"))
                    .startsWith(L("Új kezdő sorszám: 4294967396\rÚj végső sorszám: 4294967495\rSorszám csoport: Nagy")));

    // Off: the group and the range stay; the history row says so.
    r = SzigSorsz::Megerosites(tr, t.get(), {-1, false, 0, 0});
    EXPECT_EQ(r.Valtozasok, QStringList{L("Szigorú sorszámozás kikapcsolva")});
    EXPECT_EQ(Ertek(L("select concat_ws('|', szigsorsz, szigsorszcikk, sorszamtol, sorszamig) from taska where szam"
                      " = 10")),
              L("f|3|4294967396|4294967495"));
    EXPECT_EQ(Ertek(L("select concat_ws('|', kod, aktiv) from szigsorszlog order by id desc limit 1")), L("3|f"));
    EXPECT_EQ(Darab("szigsorszlog"), 2);
    EXPECT_EQ(Darab("naplo"), naplo + 2);
    EXPECT_FALSE(t->FieldByName(L("szigsorsz"))->AsBoolean());
}

TEST_F(SzigoruSorszam, NextStartIsTheGroupStartOrOneAboveTheOthers)
{
    EXPECT_EQ(SzigSorsz::Kovetkezo(2, 10), 1) << "an unused group starts at its first serial";
    // Job bag 10 is left out of its own calculation. Of the others in group 1, 11 ends at 1199 and
    // 12 at 1399, which gives 1400.
    EXPECT_EQ(SzigSorsz::Kovetkezo(1, 10), 1400) << "above every other job bag, strict or not";
    // Seen from job bag 12, the highest end is 1599 of job bag 10, hence 1600.
    EXPECT_EQ(SzigSorsz::Kovetkezo(1, 12), 1600);
    EXPECT_EQ(SzigSorsz::Kovetkezo(3, 10), Nagy + 11);
}

TEST_F(SzigoruSorszam, AFailureAtEveryStatementLeavesEveryTable)
{
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [] {
        // The record is opened anew on every call, so no attempt starts from fields changed by an
        // earlier one. This overload takes no transaction from the caller.
        auto t = Taska();
        return SzigSorsz::Megerosites(t.get(), {3, true, Nagy + 300, Nagy + 399}).Ok();
    });
    EXPECT_GT(n, 5);
    // Exactly one history row: the failed attempts left none and the successful one left its own.
    EXPECT_EQ(Darab("szigsorszlog"), 1);
    // The successful confirmation was committed, so its traces are removed by hand. Other tests
    // expect an empty history and job bag 10 at 1500-1599.
    Conn()->ExecSQL(L("delete from szigsorszlog; delete from naplo where taska = 10;"
                      " update taska set szigsorszcikk = 1, sorszamtol = 1500, sorszamig = 1599, sorszamjel = 'AB',"
                      " sorszamhossz = 7 where szam = 10"));
}

TEST_F(SzigoruSorszam, TwoWorkstationsNeverConfirmOverlappingRanges)
{
    // The other workstation confirms 1700-1799 for job bag 12 and has not
    // committed yet when this one confirms 1750-1850 for job bag 10.
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    masik->StartTransaction();
    // Locks the group's row until the commit; the confirmation below has to wait for this same
    // lock.
    masik->QueryValue(L("select kod from szigsorszcikk where kod = 1 for update"));
    masik->ExecSQL(L("update taska set szigsorsz = true, sorszamtol = 1700, sorszamig = 1799 where szam = 12"));
    bool varakozott = false;
    // The commit has to come from another thread, since this one is blocked inside the
    // confirmation until the lock is released.
    std::thread szal([&] {
        varakozott = tvxtest::ZarraVar(masik.get(), Conn());
        masik->Commit();
    });
    auto t = Taska();
    // Serials 1750-1799 are in both ranges. Without the wait, this connection would still see job
    // bag 12 at 1300-1399 with strict numbering off and would accept.
    const SzigSorsz::TEredmeny r = SzigSorsz::Megerosites(t.get(), {1, true, 1750, 1850});
    // The join comes before varakozott is read, as the other thread writes it.
    szal.join();
    EXPECT_TRUE(varakozott) << "the confirmation waits for the group's lock";
    EXPECT_EQ(r.Hiba, L("A sorszám ütközik egy másik táskával!"));
    // V1: no two strict job bags of a group overlap.
    EXPECT_EQ(Ertek(L("select count(*) from taska a join taska b on a.szigsorszcikk = b.szigsorszcikk and a.szam <"
                      " b.szam where a.szigsorsz and b.szigsorsz and a.sorszamtol <= b.sorszamig and b.sorszamtol <="
                      " a.sorszamig")),
              L("0"));
    Conn()->ExecSQL(L("update taska set szigsorsz = false, sorszamtol = 1300, sorszamig = 1399 where szam = 12"));
}

// --- The dialogs --------------------------------------------------------------------------------

TEST_F(SzigoruSorszam, DialogCouplesTheCountAndChoosesOnlyActiveGroups)
{
    TervixJogok::FelhasznaloJogai() = {};
    auto t = Taska();
    std::unique_ptr<TGetSzigSorszForm> f(CreateForm<TGetSzigSorszForm>(nullptr));
    f->Betoltes(t.get());
    EXPECT_EQ(f->teCsoport->text(), L("Számlatömb"));
    // Both ends count: 1599 - 1500 + 1 = 100.
    EXPECT_EQ(f->sdb->text(), L("100"));
    EXPECT_FALSE(f->btnUj->isEnabled()) << "group maintenance needs right 1011";
    EXPECT_EQ(f->qTaskak->RecordCount(), 3);
    // A new count moves the end and keeps the start: 1500 + 250 - 1 = 1749.
    f->sdb->setText(L("250"));
    EXPECT_EQ(f->Sig->text(), L("1749"));
    // A new start keeps the end and recalculates the count: 1749 - 1600 + 1 = 150.
    f->Stol->setText(L("1600"));
    EXPECT_EQ(f->sdb->text(), L("150"));

    TDialogScript s;
    // Group 4 is inactive, so choosing it brings the message and the dialog stays with group 1.
    ASSERT_TRUE(f->qCsoport->Locate(L("kod"), 4, {}));
    // An expected message is registered before the click that raises it, because the click does
    // not return until the message is answered.
    s.Expect(L("Inaktív sorszám!"), L("OK"));
    f->btnKivalasztClick();
    EXPECT_EQ(f->SzCikkKod, 1);
    ASSERT_TRUE(f->qCsoport->Locate(L("kod"), 2, {}));
    f->btnKivalasztClick();
    EXPECT_EQ(f->teCsoport->text(), L("Üres"));
    f->btnKovetkezoClick();
    EXPECT_EQ(f->Stol->text(), L("1"));
    // One above the end of group 2, which is 100.
    f->Sig->setText(L("101"));
    s.Expect(L("A végső sorszám nagyobb, mint a törzsben megadott!"), L("OK"));
    f->btnOkClick();
    EXPECT_EQ(f->ModalResult(), mrNone) << "a refusal keeps the dialog open";
    f->btnNemSzigoruClick();
    EXPECT_EQ(f->teCsoport->text(), L("- Nem szigorú sorszám -"));

    // Job bags refer to group 1, so the delete is refused without first asking for confirmation.
    ASSERT_TRUE(f->qCsoport->Locate(L("kod"), 1, {}));
    s.Expect(L("Használt tétel, nem törölhető!"), L("OK"));
    f->btnTorlesClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(SzigoruSorszam, GroupMaintenanceLocksTheBoundsOfAUsedGroup)
{
    TervixJogok::FelhasznaloJogai() = {1011};
    auto t = Taska();
    std::unique_ptr<TGetSzigSorszForm> f(CreateForm<TGetSzigSorszForm>(nullptr));
    f->Betoltes(t.get());
    TDialogScript s;
    s.ExpectForm(L("TUjSzigSorszForm"), [](TForm* w) {
        auto* d = qobject_cast<TUjSzigSorszForm*>(w);
        // Group 1 is in use, so its start is locked while its name can still be changed.
        EXPECT_FALSE(d->edKezdo->isEnabled());
        d->dsCsoport->DataSet()->FieldByName(L("nev"))->SetAsString(L("Számlatömb A"));
        return mrOk;
    });
    ASSERT_TRUE(f->qCsoport->Locate(L("kod"), 1, {}));
    f->btnModositClick();
    EXPECT_EQ(Ertek(L("select nev from szigsorszcikk where kod = 1")), L("Számlatömb A"));
    // A new group without a name is not stored.
    s.ExpectForm(L("TUjSzigSorszForm"), [](TForm* w) {
        EXPECT_TRUE(qobject_cast<TUjSzigSorszForm*>(w)->edKezdo->isEnabled());
        return mrOk;
    });
    f->btnUjClick();
    // The form was accepted with the name left empty, and the count stays at the four seeded
    // groups.
    EXPECT_EQ(Darab("szigsorszcikk"), 4);
    s.ExpectForm(L("TUjSzigSorszForm"), [](TForm* w) {
        TDataSet* d = qobject_cast<TUjSzigSorszForm*>(w)->dsCsoport->DataSet();
        d->FieldByName(L("nev"))->SetAsString(L("Jegyek"));
        d->FieldByName(L("sorszamtol"))->SetAsLargeInt(1);
        d->FieldByName(L("sorszamig"))->SetAsLargeInt(9);
        return mrOk;
    });
    f->btnUjClick();
    // Serials 1 to 9 make 9. The list stands on the new group, which is the row the delete below
    // acts on.
    EXPECT_EQ(f->qCsoport->FBN(L("db"))->AsInteger(), 9);
    s.Expect(L("Valóban törli a kijelölt sort?"), L("Igen"));
    f->btnTorlesClick();
    EXPECT_EQ(Darab("szigsorszcikk"), 4);
    // A delete the server refuses shows its error and keeps the group.
    Conn()->ExecSQL(L("create function pg_temp.tiltas() returns trigger language plpgsql as"
                      " $$begin raise exception 'A csoport zárolt'; end$$;"
                      "create trigger tiltas before delete on szigsorszcikk for each row"
                      " execute function pg_temp.tiltas()"));
    s.ExpectForm(L("TUjSzigSorszForm"), [](TForm* w) {
        qobject_cast<TUjSzigSorszForm*>(w)->dsCsoport->DataSet()->FieldByName(L("nev"))->SetAsString(L("Zárolt"));
        return mrOk;
    });
    f->btnUjClick();
    s.Expect(L("Valóban törli a kijelölt sort?"), L("Igen"));
    s.Expect(L("A csoport zárolt"), L("OK"));
    f->btnTorlesClick();
    // The trigger goes first, as it would refuse this delete as well.
    Conn()->ExecSQL(L("drop trigger tiltas on szigsorszcikk; delete from szigsorszcikk where nev = 'Zárolt'"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The dialog test expects this group under its seeded name.
    Conn()->ExecSQL(L("update szigsorszcikk set nev = 'Számlatömb' where kod = 1"));
}

TEST_F(SzigoruSorszam, TheHooksOpenTheDialogAndTheList)
{
    // Has to run before the hooks are called.
    FinishedGoodsInit::Initialization();
    auto t = Taska();
    TDialogScript s;
    s.ExpectForm(L("TGetSzigSorszForm"), [](TForm* w) {
        EXPECT_EQ(qobject_cast<TGetSzigSorszForm*>(w)->Stol->text(), L("1500"));
        return mrCancel;
    });
    EXPECT_FALSE(FinishedGoodsHooks.SzigoruSorszamProc(t.get()));
    // The list of the partner's article: the own row and the other mark are
    // never highlighted, a row with an end inside the range is.
    Conn()->ExecSQL(L("update taska set sorszamjel = 'XY' where szam = 12"));
    s.ExpectForm(L("TSorszamokForm"), [](TForm* w) {
        auto* l = qobject_cast<TSorszamokForm*>(w);
        QStringList kiemelt;
        for (int i = 0; i < l->qSorszamok->RecordCount(); ++i)
            kiemelt << l->tvSorszamok->DataController()->Values(i, L("taskaszam")).toString() +
                           (l->Kiemelt(i) ? L("*") : QString());
        // Job bag 11 is marked because its end, 1199, falls within 1150-1600 although its start
        // does not. Job bag 13 is absent because it belongs to another article.
        EXPECT_EQ(kiemelt.join(L(" ")), L("26/0011* 26/0010 26/0012"));
        return mrCancel;
    });
    FinishedGoodsHooks.SorszamokProc(1150, 1600, 10, L("AB"), 7, L("C-1"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    Conn()->ExecSQL(L("update taska set sorszamjel = 'AB' where szam = 12"));
}

}  // namespace

}  // namespace test_szigsorszam
