// Projected stock on a seeded database: the problem list, the
// below-minimum list, the timeline window of one article and the coverage
// check against hand-computed expectations.
#include "purchasing/merchant/purchasinginit.h"
#include "purchasing/orders/checkjovo.h"
#include "purchasing/orders/jovo.h"
#include "purchasing/orders/ujrend.h"
#include "purchasing/orders/ujrendal.h"
#include "partners/partner.h"
#include "ui/tervixtaskabtn.h"
#include "stock/items/charges/terheles.h"
#include "purchasing/orders/keszletminimumalattlista.h"

#include "framework/tervixcds.h"
#include "framework/tervixquery.h"
#include "stock/engine/tervixkeszletrutinok.h"
#include "framework/tervixcommontools.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/grid/cxgrid.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include "tests/support/businesssuite.h"

#include <QDate>

#include <gtest/gtest.h>

#include <memory>
#include "hooks/purchasinghooks.h"

namespace test_checkjovo {

namespace {

using tvxtest::BusinessSuite;

// The result is SQL text and not a date, so the server works out the day. A negative offset gives
// "current_date + -4", which is valid SQL.
QString Nap(int d) { return "current_date + " + QString::number(d); }

// Cikk, Terhel and Rendel seed articles, charges and orders with dates relative to today. Sorok
// and MinimumSorok turn the resulting lists into text rows, so that a test can compare a whole
// list at once.
class Projekcio : public BusinessSuite {
protected:
    // As a member, the scope is in force before SetUp runs and lasts as long as the fixture. Tests
    // that need another installation open a further scope inside their body.
    tvxtest::TInstallationScope FNyomda{7};

    void SetUp() override
    {
        // Restarted identities make the generated keys predictable, and each test starts without
        // movements. The three jobs get fixed numbers because Terhel and Rendel refer to 1 and 2
        // by default.
        Db().Exec("truncate terhel, rendal, cikk, taska, termel restart identity");
        Db().Exec("insert into taska (szam, taskaszam) values (1, 'T-100'), (2, 'T-200'), (3, 'T-050')");
    }
    // An article with its number, stock and minimum; its code.
    int Cikk(const QString& szam, double raktar, double minimum = 0, const QString& extra = "")
    {
        // Single quotes in the article number are doubled because it is pasted into a literal, and
        // one test uses such a number. The extra text goes in as raw SQL and fills
        // cikk_papergroup; when it is empty, the column is left out of the statement.
        return Db()
            .QueryValue("insert into cikk (cikkszam, nev, raktar, minimum, x, y, suly, szalirany" +
                        (extra.isEmpty() ? QString() : ", cikk_papergroup") + ") values ('" + QString(szam).replace("'", "''") + "', 'Papír " +
                        QString(szam).replace("'", "''") + "', " + QString::number(raktar) + ", " + QString::number(minimum) +
                        ", 700, 1000, 90, 'h'" + (extra.isEmpty() ? QString() : ", " + extra) + ") returning kod")
            .toInt();
    }
    // The open part of a charge is db - dbok. In these tests state 1 is an open charge, 3 an
    // issued one and 10 one that waits for issue.
    void Terhel(int cikk, double db, int nap, int taska = 1, int allapot = 1, double dbok = 0, int tag = 0)
    {
        // Each arg call fills the lowest-numbered marker still left, so the calls must keep the
        // order of the numbers. The charge gets a time of day, 10:30, whereas an order line
        // carries the bare date.
        Db().Exec(QString("insert into terhel (cikk, db, dbok, datum, taska, allapot, tag) values (%1, %2, %3, %4, %5, "
                          "%6, %7)")
                      .arg(cikk)
                      .arg(db)
                      .arg(dbok)
                      .arg(Nap(nap) + " + time '10:30'")
                      .arg(taska)
                      .arg(allapot)
                      .arg(tag));
    }
    // The open part of an order is menny - keszdb, which turns negative when more has arrived than
    // was ordered. The default job differs from that of Terhel, so a list of jobs shows which side
    // a row came from.
    void Rendel(int cikk, double menny, int nap, int taska = 2, int allapot = 0, double keszdb = 0)
    {
        Db().Exec(QString("insert into rendal (cikk, mennyiseg, keszdb, szallitas, taska, allapot) values (%1, %2, %3, "
                          "%4, %5, %6)")
                      .arg(cikk)
                      .arg(menny)
                      .arg(keszdb)
                      .arg(Nap(nap))
                      .arg(taska)
                      .arg(allapot));
    }
    // The list's rows as "cikkszam|datum offset|nap|zdb|zdb_1het|terhel|rendel|taska".
    static QStringList Sorok(TDataSet* t)
    {
        QStringList r;
        // Offsets are counted from the client's date while the seeded rows use the server's
        // current_date, so both must be on the same day.
        const QDate ma = QDate::currentDate();
        for (t->First(); !t->Eof(); t->Next())
            r << QStringList{t->FieldByName("cikkszam")->AsString(),
                             QString::number(ma.daysTo(t->FieldByName("datum")->AsVariant().toDate())),
                             t->FieldByName("nap")->AsString(), t->FieldByName("zdb")->AsString(),
                             t->FieldByName("zdb_1het")->AsString(), t->FieldByName("terhel")->AsString(),
                             t->FieldByName("rendel")->AsString(), t->FieldByName("taska")->AsString()}
                     .join('|');
        // Sorting takes the list's own row order out of the comparison.
        r.sort();
        return r;
    }
    // The below-minimum list as "cikkszam|sdb|akt_keszlet|nap" per row.
    static QStringList MinimumSorok(const TKeszletMinimumAlatt_Szuro& sz, const QString& tartomany = QString(),
                                    TMaxRownumForma forma = TMaxRownumForma::Ablakfuggveny)
    {
        THibasCikkLista_Params p;
        p.Tartomany = tartomany;
        QString sql;
        TKXRangeParams params;
        // An EXPECT is used because the fatal ASSERT macros return without a value and so do not
        // compile in a function that returns a list.
        EXPECT_TRUE(CheckJovo::KeszletMinimumAlatt_SQL(p, sz, sql, params, forma));
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, sql));
        // The SQL holds only parameter names for the range, so the values have to be bound before
        // the query opens.
        CheckJovo::ParameterekBeallitasa(q.get(), params);
        q->Open();
        QStringList r;
        for (q->First(); !q->Eof(); q->Next())
            r << QStringList{q->FBN("cikkszam")->AsString(), q->FBN("sdb")->AsString(),
                             q->FBN("akt_keszlet")->AsString(), q->FBN("nap")->AsString()}
                     .join('|');
        // Unlike in Sorok, the rows are not sorted, so the comparisons also check the order of the
        // list: by article, then by day.
        return r;
    }
};

TEST_F(Projekcio, ProblemListMatchesHandComputedProjection)
{
    // A: stock 10, charge 15 today, order 20 tomorrow: -5 today, 15 after.
    const int a = Cikk("A", 10);
    Terhel(a, 15, 0, 1);
    Rendel(a, 20, 1, 2);
    // B: order and charge of 10 on one date with no stock: the order counts first.
    const int b = Cikk("B", 0);
    Rendel(b, 10, 3);
    // Terhel would date the charge 10:30, after the order's midnight, and the order would come
    // first anyway. Inserting the bare date puts both at the same moment, which is the case to
    // test.
    Db().Exec(QString("insert into terhel (cikk, db, datum, taska, allapot) values (%1, 10, current_date + 3, 1, 1)")
                  .arg(b));
    // C: only partly issued, a closed charge, a closed and a partly received
    // order; falls below zero in ten days, after the one-week column.
    const int c = Cikk("C", 4);
    Terhel(c, 10, 10, 3, 1, 3);      // open 7
    Terhel(c, 100, 2, 1, 3);         // issued: ignored
    Rendel(c, 50, 5, 2, 3);          // closed: ignored
    Rendel(c, 5, 20, 2, 0, 4);       // open 1, after the drop
    // D: a past charge not yet issued: below zero from the past, nap 0.
    const int d = Cikk("D", 1);
    Terhel(d, 3, -4, 1);
    // A charge without article is no movement.
    Db().Exec("insert into terhel (cikk, db, datum, allapot) values (0, 99, now(), 1)");

    // zdb is the stock reached by today and zdb_1het the stock a week ahead: A has 10 - 15 = -5
    // and then 15, C still has 4 at both points and drops to -3 only on day 10. The sums and the
    // job names leave out closed rows, so C lacks T-100, the job of its issued charge. B never
    // falls below zero and is missing.
    EXPECT_EQ(Sorok(CheckJovo::HibasCikkLista(THibasCikkLista_Params())),
              (QStringList{"A|0|0|-5|15|15|20|T-100, T-200", "C|10|10|4|4|7|1|T-050, T-200",
                           "D|-4|0|-2|-2|3|0|T-100"}));

    // The range narrows both sides to the articles it names.
    THibasCikkLista_Params p;
    p.Tartomany = "C-D";
    EXPECT_EQ(Sorok(CheckJovo::HibasCikkLista(p)),
              (QStringList{"C|10|10|4|4|7|1|T-050, T-200", "D|-4|0|-2|-2|3|0|T-100"}));
}

TEST_F(Projekcio, ProblemListTakesTheEarliestOpenProductionTime)
{
    const int a = Cikk("A", 0);
    // The last argument, 41, is the tag that ties the charge to the production rows inserted next.
    Terhel(a, 5, 1, 1, 1, 0, 41);
    // The finished row and the inactive row both lie before the two open ones. A minimum taken
    // without checking both flags would return one of them and not 3 January.
    Db().Exec("insert into termel (tag, idopont, ok, x_aktiv) values"
              " (41, '2030-01-05 08:00', false, true), (41, '2030-01-03 08:00', false, true),"
              " (41, '2030-01-01 08:00', true, true), (41, '2029-12-01 08:00', false, false)");
    TDataSet* t = CheckJovo::HibasCikkLista(THibasCikkLista_Params());
    ASSERT_EQ(t->RecordCount(), 1);
    EXPECT_EQ(t->FieldByName("programban")->AsVariant().toDateTime().toString("yyyy-MM-dd HH:mm"), "2030-01-03 08:00");
}

TEST_F(Projekcio, BadRangeOrPaperGroupsShowTheErrorAndLeaveTheListEmpty)
{
    const int a = Cikk("A", 0, 0, "3");
    Terhel(a, 5, 1);
    // Paper groups are evaluated in this installation; the next test shows them ignored in the
    // fixture's own.
    tvxtest::TInstallationScope tekercs{431};
    // A null hiba expects no dialog at all, while a text, even an empty one, expects one dialog
    // closed with OK. An article range may stay open after its dash ("A-"), but a second dash is
    // refused.
    struct TEset {
        const char* tartomany;
        const char* csoportok;
        const char* hiba;   // nullptr: accepted
        int sorok;
    } esetek[] = {
        {"", "3,7", nullptr, 1},
        {"", "7", nullptr, 0},
        {"", "3,x", "Hibás papírcsoport(ok)!", 0},
        {"", "-1", "Hibás papírcsoport(ok)!", 0},
        {"A-", "", nullptr, 1},
        {"A-B-C", "", "", 0},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(std::string(e.tartomany) + " / " + e.csoportok);
        TDialogScript script;
        if (e.hiba)
            script.Expect(QString::fromUtf8(e.hiba), "OK");
        THibasCikkLista_Params p{QString::fromUtf8(e.tartomany), QString::fromUtf8(e.csoportok)};
        // Even a refused filter returns a data set, one with no rows, so the result can be used
        // without a null check.
        EXPECT_EQ(CheckJovo::HibasCikkLista(p)->RecordCount(), e.sorok);
        EXPECT_TRUE(script.Ok());
    }
}

TEST_F(Projekcio, PaperGroupsAreIgnoredOutsideRollLabelInstallations)
{
    const int a = Cikk("A", 0, 0, "3");
    Terhel(a, 5, 1);
    // The same text that raises an error in installation 431 opens no dialog and filters nothing
    // out here.
    EXPECT_EQ(CheckJovo::HibasCikkLista({QString(), "x"})->RecordCount(), 1);
}

TEST_F(Projekcio, BelowMinimumListFollowsItsFilters)
{
    // E: stock 5, charges 3 and 4 on two later days: 2, then -2.
    const int e = Cikk("E", 5);
    Terhel(e, 3, 1);
    Terhel(e, 4, 2);
    // F: minimum 10, ends at 8: below a positive minimum at the end.
    const int f = Cikk("F", 20, 10);
    // F goes 20 - 15 = 5 and then 5 + 3 = 8, below its minimum of 10 on both days.
    Terhel(f, 15, 1);
    Rendel(f, 3, 2);
    // G: minimum 0 and a stock that never drops below it.
    const int g = Cikk("G", 5, 0);
    Terhel(g, 1, 1);
    // H: minimum 10, dips below it and recovers at the end.
    const int h = Cikk("H", 12, 10);
    // H goes 12 - 5 = 7 and then 7 + 10 = 17, so only its first row lies below the minimum of 10.
    Terhel(h, 5, 1);
    Rendel(h, 10, 2);

    TKeszletMinimumAlatt_Szuro mod1;   // "Bárhol 0 alá esik a jövőben"
    mod1.NullaAlatt = true;
    EXPECT_EQ(MinimumSorok(mod1), (QStringList{"E|-4|-2|2"}));
    // With details on, one matching row brings in the article's other movements too: E's step to 2
    // appears next to its fall to -2.
    mod1.Reszletek = true;
    EXPECT_EQ(MinimumSorok(mod1), (QStringList{"E|-3|2|1", "E|-4|-2|2"}));

    TKeszletMinimumAlatt_Szuro mod2;   // "Minimum alá esik a lista végén"
    // ListaVegen judges an article by its last movement alone. F ends at 8 and stays in the list,
    // H ends at 17 and drops out.
    mod2.MinimumAlatt = mod2.CsakPozitivMinimum = mod2.ListaVegen = true;
    EXPECT_EQ(MinimumSorok(mod2), (QStringList{"F|3|8|2"}));
    // Without the end-of-list switch H's dip counts too.
    TKeszletMinimumAlatt_Szuro min;
    min.MinimumAlatt = min.CsakPozitivMinimum = true;
    // Rows are tested one by one here, so H shows only its dip to 7 and not the recovery to 17.
    EXPECT_EQ(MinimumSorok(min), (QStringList{"F|-15|5|1", "F|3|8|2", "H|-5|7|1"}));
    // Minimum 0 never matches while the minimum must be positive; without
    // that switch E's negative rows are below its minimum of 0.
    min.CsakPozitivMinimum = false;
    // E's step to 2 is not below 0 and stays out, as does G, whose stock ends at 4.
    EXPECT_EQ(MinimumSorok(min), (QStringList{"E|-4|-2|2", "F|-15|5|1", "F|3|8|2", "H|-5|7|1"}));

    // Nothing ticked: every article with movements, all rows.
    EXPECT_EQ(MinimumSorok({}).size(), 7);
    // The correlated form of the last row number gives the same list.
    EXPECT_EQ(MinimumSorok(mod2, QString(), TMaxRownumForma::Korrelalt), MinimumSorok(mod2));
    // The range has to work in the correlated form as well: H is below its minimum but lies
    // outside E-G.
    EXPECT_EQ(MinimumSorok(min, "E-G", TMaxRownumForma::Korrelalt), (QStringList{"E|-4|-2|2", "F|-15|5|1", "F|3|8|2"}));
}

TEST_F(Projekcio, BelowMinimumWithABadRangeBuildsNothing)
{
    TDialogScript script;
    script.Expect("", "OK");
    QString sql;
    TKXRangeParams params;
    // A refused range returns false and leaves the caller's SQL text empty, so callers must look
    // at the result before they open anything.
    EXPECT_FALSE(CheckJovo::KeszletMinimumAlatt_SQL({"A-B-C", QString()}, {}, sql, params));
    EXPECT_TRUE(sql.isEmpty());
    EXPECT_TRUE(script.Ok());
}

TEST_F(Projekcio, RangeTextNeverReachesTheStatement)
{
    // The number holds a quote and a semicolon, so it can be found again only if the range is
    // passed on unchanged as a value.
    const int a = Cikk("A'; drop table cikk;", 0);
    Terhel(a, 1, 1);
    THibasCikkLista_Params p{"A'; drop table cikk;", QString()};
    QString sql;
    TKXRangeParams params;
    ASSERT_TRUE(CheckJovo::HibasCikkLista_SQL(p, sql, params));
    EXPECT_FALSE(sql.contains("drop table"));
    // The article is still found, which shows that the whole text was bound as a parameter and was
    // not cut or altered.
    EXPECT_EQ(CheckJovo::HibasCikkLista(p)->RecordCount(), 1);
}

TEST_F(Projekcio, WindowsRebuildTheirListsFromTheirEditors)
{
    const int e = Cikk("E", 5);
    Terhel(e, 3, 1);
    Terhel(e, 4, 2);
    const int f = Cikk("F", 0);
    Terhel(f, 1, 1);

    std::unique_ptr<TCheckJovoForm> cj(CreateForm<TCheckJovoForm>(nullptr));
    EXPECT_EQ(cj->windowTitle(), "Problémás cikkek");
    // isVisibleTo asks whether the editor would show once its form does. isVisible would be false
    // for any child of a form that is not open yet and would prove nothing.
    EXPECT_FALSE(cj->edPapirCsoport->isVisibleTo(cj.get()));
    // The spaces around the letter must not keep the article from being found.
    cj->edTartomany->SetText(" E ");
    cj->btnFrissitesClick();
    ASSERT_EQ(cj->Lista->RecordCount(), 1);
    EXPECT_EQ(cj->Lista->FieldByName("cikkszam")->AsString(), "E");

    std::unique_ptr<Tfrm_KeszletMinimumAlattLista> m(CreateForm<Tfrm_KeszletMinimumAlattLista>(nullptr));
    EXPECT_EQ(m->cbMod->ItemIndex(), 0);
    // Picking a mode sets the four check boxes and locks their group. Mode 2 gives the same
    // switches as mod2 in the filter test, and mode 1 those of mod1.
    m->cbMod->SetItemIndex(2);
    EXPECT_FALSE(m->gbSzurok->isEnabled());
    EXPECT_EQ(QList<bool>({m->cbNullaAlatt->isChecked(), m->cbMinimumAlatt->isChecked(), m->cbCsakPozitiv->isChecked(),
                           m->cbListaVegen->isChecked()}),
              QList<bool>({false, true, true, true}));
    m->cbMod->SetItemIndex(1);
    EXPECT_EQ(QList<bool>({m->cbNullaAlatt->isChecked(), m->cbMinimumAlatt->isChecked(), m->cbCsakPozitiv->isChecked(),
                           m->cbListaVegen->isChecked()}),
              QList<bool>({true, false, false, false}));
    ASSERT_TRUE(m->SetSQL());
    ASSERT_EQ(m->Lista->RecordCount(), 2);   // E's drop to -2 and F's to -1
    m->edTartomany->SetText("F");
    ASSERT_TRUE(m->SetSQL());
    EXPECT_EQ(m->Lista->RecordCount(), 1);
    TDialogScript script;
    script.Expect("", "OK");
    m->edTartomany->SetText("A-B-C");
    EXPECT_FALSE(m->SetSQL());
    // After a refused range the list is closed, so the rows of the previous filter do not stay on
    // screen as if they belonged to the new one.
    EXPECT_FALSE(m->Lista->Active());
    EXPECT_TRUE(script.Ok());

    // The family 1 starts in mode 1; the menu item opens the window.
    tvxtest::TInstallationScope csalad1{1111};
    std::unique_ptr<Tfrm_KeszletMinimumAlattLista> m1(CreateForm<Tfrm_KeszletMinimumAlattLista>(nullptr));
    EXPECT_EQ(m1->cbMod->ItemIndex(), 1);
    QAction menu(nullptr);
    // The item starts disabled so that the check below proves that the call enables it.
    menu.setEnabled(false);
    KeszletMinimumAlattLista::Minimum_Alatti_Menupont(&menu);
    EXPECT_TRUE(menu.isEnabled());
    EXPECT_EQ(menu.text(), "A készlet 0 vagy minimum alá esik?");
    TDialogScript nyitas;
    // The window opens inside trigger(), so the answer that closes it has to be queued beforehand.
    nyitas.ExpectForm("Tfrm_KeszletMinimumAlattLista", "Bezárás");
    menu.trigger();
    EXPECT_TRUE(nyitas.Ok()) << nyitas.Report().toStdString();
}

// The timeline as "date text|incoming|outgoing|closing" per day.
QStringList Idovonal(TJovoForm* f)
{
    QStringList r;
    TDataSet* j = f->Jovo;
    for (j->First(); !j->Eof(); j->Next()) {
        // A zero date marks the opening row, which holds the current stock and belongs to no day.
        // It must be caught here, or it would turn into an offset of many thousand days.
        const TDateTime d = j->FieldByName("datum")->AsDateTime();
        r << QStringList{d == 0 ? QString("Aktuális") : QString::number(QDate::currentDate().daysTo(DateTimeToQDateTime(d).date())),
                         QString::number(j->FieldByName("rendel")->AsFloat()),
                         QString::number(j->FieldByName("terhel")->AsFloat()),
                         QString::number(j->FieldByName("halmozott")->AsFloat())}
                 .join('|');
    }
    return r;
}

// Adds what the timeline window needs on top of the seeded movements: a supplier for the order
// lines and an empty transport table whose keys start at 1.
class JovoAblak : public Projekcio {
protected:
    int FPartner = 0;
    void SetUp() override
    {
        Projekcio::SetUp();
        Db().Exec("truncate transportfej restart identity");
        FPartner = Db().QueryValue("insert into partner (company) values ('Papír Kft.') returning code").toInt();
    }
    // Every order line goes to the one supplier (the window joins it).
    void Szallitoval() { Db().Exec(QString("update rendal set partner = %1").arg(FPartner)); }
};

TEST_F(JovoAblak, TimelineSumsEachDayAndCarriesTheClosingStock)
{
    const int a = Cikk("A", 100, 40);
    Rendel(a, 50, 10);
    Terhel(a, 120, 5);
    Rendel(a, 7, 12);            // same day as a charge: one row
    Terhel(a, 5, 12, 1, 10, 2);  // waiting for issue counts, open 3
    Rendel(a, 5, 15, 2, 1, 8);   // over-delivered: lowers the day by 3
    Terhel(a, 99, 6, 1, 3);      // issued: not open
    Rendel(a, 99, 7, 2, 3);      // delivered: not open
    // This updates only lines that already exist, so it has to come after the last Rendel.
    Szallitoval();

    TDialogScript script;
    // The function runs while the window is open, inside the Cikk_Jovo_Megmutatas call further
    // down. The value it returns closes the window.
    script.ExpectForm("TJovoForm", [&](TForm* ff) {
        auto* f = qobject_cast<TJovoForm*>(ff);
        EXPECT_EQ(f->windowTitle(), "Tervezett mozgások");
        // The closing stock is carried from day to day: 100 - 120 = -20, -20 + 50 = 30, 30 + 7 - 3
        // = 34, 34 - 3 = 31. Days 6 and 7 have only closed rows and do not appear.
        EXPECT_EQ(Idovonal(f), (QStringList{"Aktuális|0|0|100", "5|0|120|-20", "10|50|0|30", "12|7|3|34", "15|-3|0|31"}));
        f->Jovo->First();
        EXPECT_EQ(f->Jovo->FieldByName("datum")->DisplayText(), "Aktuális");
        f->Jovo->Next();
        const QDate ot = QDate::currentDate().addDays(5);
        // Qt counts Monday as 1 and Sunday as 7, so the remainder by 7 moves Sunday to the front,
        // where this list has it.
        const QStringList napok{"V", "H", "K", "Sze", "Cs", "P", "Szo"};
        EXPECT_EQ(f->Jovo->FieldByName("datum")->DisplayText(), ot.toString("yy.MM.dd") + " " + napok[ot.dayOfWeek() % 7])
            << "short weekday names of the program's format settings";
        // Closing colours: the later rule wins.
        EXPECT_EQ(f->ZaroStilus(-20)->TextColor, QColor(Qt::red));
        // The article's minimum is 40, so 30 and 39 share one style, and 41 is the first value
        // tested above it.
        EXPECT_EQ(f->ZaroStilus(30)->TextColor, f->ZaroStilus(39)->TextColor);
        EXPECT_NE(f->ZaroStilus(30)->TextColor, f->ZaroStilus(41)->TextColor);
        EXPECT_EQ(f->ZaroStilus(41)->TextColor, QColor(Qt::darkGreen));
        EXPECT_EQ(f->ZaroStilus(0), f->ZaroStilus(39));   // not above 0 but below the minimum
        // The grids floor their need at 0 and sum it.
        EXPECT_EQ(f->SQLRendel->RecordCount(), 3);
        EXPECT_EQ(f->SQLTerhel->RecordCount(), 2);
        f->SQLRendel->Last();
        // 5 ordered and 8 received leave -3, which the grid shows as 0 although the timeline above
        // counts it as -3.
        EXPECT_EQ(f->SQLRendel->FieldByName("rendeles")->AsFloat(), 0);
        EXPECT_EQ(f->SQLRendel->FieldByName("AllapotNev")->AsString(), "Rendelhető");
        // 50 + 7 + 0 = 57; with the unfloored -3 the footer would show 54.
        EXPECT_EQ(f->tvRendel->DataController()->Summary().FooterSummaryValues(0).toDouble(), 57);
        // 120 + (5 - 2) = 123, so the grid too counts only what is still to be issued.
        EXPECT_EQ(f->tvTerhel->DataController()->Summary().FooterSummaryValues(0).toDouble(), 123);
        EXPECT_FALSE(f->SQLRendel->FindField("trf_szam"));
        EXPECT_FALSE(f->tvRendel->GetColumnByFieldName("trf_szam"));
        EXPECT_FALSE(f->gbNyomdaCikk->isVisibleTo(f));
        f->SQLTerhel->First();
        // The button asks for the job when it is used, so it follows the current row of the charge
        // grid; both rows belong to job 1.
        EXPECT_EQ(f->TervixTaskaBtn1->onGetTaskaszam(), 1);
        return mrCancel;
    });
    Jovo::Cikk_Jovo_Megmutatas(a, 0);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

// A supplier's consignment article shows its print-shop article (number,
// name, stock) in the "Nyomda cikkszám" group; without the consignment
// store the group stays hidden.
TEST_F(JovoAblak, AConsignmentArticleShowsItsPrintShopArticle)
{
    const int besz = Cikk("B-40", 80), nyomda = Cikk("NY-40", 35);
    // SetUp does not clear this table, so the test empties it before and after its own pair.
    Db().Exec(QString("delete from konszigcikkek; insert into konszigcikkek (beszcikk, nyomdacikk) values (%1, %2)")
                  .arg(besz)
                  .arg(nyomda));
    // The whole parameter record is kept and restored at the end, because it is shared by the
    // program and the loop leaves the consignment store switched off.
    const TervixCommonTools::TKAdmParam regi = TervixCommonTools::KAdmParam;
    TervixKeszletRutinok::Bizonylat_Lekerdezesek_Bezarasa();
    for (bool konszig : {true, false}) {
        SCOPED_TRACE(konszig);
        TervixCommonTools::KAdmParam.KonszigRaktar = konszig;
        TDialogScript script;
        script.ExpectForm("TJovoForm", [&](TForm* ff) {
            auto* f = qobject_cast<TJovoForm*>(ff);
            EXPECT_EQ(f->gbNyomdaCikk->isVisibleTo(f), konszig);
            if (konszig) {
                EXPECT_EQ(f->lblNyCikkszam->text(), "NY-40");
                EXPECT_EQ(f->lblNyNev->text(), "Papír NY-40");
                EXPECT_EQ(f->lblNyKeszlet->text(), "35");
            }
            return mrCancel;
        });
        Jovo::Cikk_Jovo_Megmutatas(besz, 0);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    TervixCommonTools::KAdmParam = regi;
    Db().Exec("delete from konszigcikkek");
}

TEST_F(JovoAblak, FamilyOneShowsTheTransportOfEachLine)
{
    tvxtest::TInstallationScope csalad1{1111};
    const int a = Cikk("A", 10);
    Rendel(a, 5, 2);
    // Without a supplier the order line would fall out of the window's join, and both the grid and
    // the transport columns would have nothing to show.
    Szallitoval();
    Db().Exec("insert into transportfej (transportszam, erkezes) values ('TR-7', '2026-03-04 08:15')");
    // Key 1 is the transport just inserted, because SetUp restarted the numbering.
    Db().Exec("update rendal set transporfej_kod = 1");
    TDialogScript script;
    script.ExpectForm("TJovoForm", [&](TForm* ff) {
        auto* f = qobject_cast<TJovoForm*>(ff);
        EXPECT_EQ(f->SQLRendel->FieldByName("trf_szam")->AsString(), "TR-7");
        EXPECT_EQ(f->SQLRendel->FieldByName("trf_erkezes")->AsDateTime(),
                  QDateTimeToDateTime(QDateTime(QDate(2026, 3, 4), QTime(8, 15))));
        EXPECT_TRUE(f->tvRendel->GetColumnByFieldName("trf_szam"));
        // The line counts on its own delivery day, two days ahead; the transport's arrival date
        // does not move it.
        EXPECT_EQ(Idovonal(f), (QStringList{"Aktuális|0|0|10", "2|5|0|15"}));
        return mrCancel;
    });
    Jovo::Cikk_Jovo_Megmutatas(a, 0);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST_F(JovoAblak, UnknownArticleIsRefusedAndNoArticleOpensNothing)
{
    TDialogScript script;
    script.Expect("Ismeretlen cikk!", "OK", TDialogScript::Exact);
    Jovo::Cikk_Jovo_Megmutatas(4711, 0);
    Jovo::Cikk_Jovo_Megmutatas(0, 0);
    Jovo::Cikk_Jovo_Megmutatas(-3, 0);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // Three calls, one dialog: 4711 is looked up and reported, while 0 and -3 return without a
    // word.
    EXPECT_EQ(script.Seen().size(), 1);
}

TEST_F(JovoAblak, CoverageFailsAtTheFirstShortDayEvenWhenTheEndIsCovered)
{
    const int a = Cikk("A", 100);
    Rendel(a, 50, 10);
    Terhel(a, 120, 5);
    const int b = Cikk("B", 100);
    Terhel(b, 60, 5);
    Rendel(b, 50, 6);
    Terhel(b, 80, 7);
    Terhel(b, 500, 8, 1, 10);  // waiting for issue: not counted by the check
    // Extra is added to the stock before the days are walked through, and it may be negative to
    // ask about a further need.
    struct TEset {
        int Cikk;
        double Extra;
        bool Fedezett;
    } esetek[] = {
        {a, 0, false},   // -20 on the 5th, 30 at the end
        {a, 20, true},   // the extra quantity covers the dip
        {a, 19.99996, true},   // rounded to 4 decimals: 0
        {a, 19.9999, false},
        {b, 0, true},    // 40, 90, 10
        {b, -10.5, false},
    };
    // For A the lowest point is -20: 19.99996 leaves -0.00004, which rounds to 0 and passes, but
    // 19.9999 leaves -0.0001 and fails. For B the lowest point is 10 on day 7, so -10.5 brings it
    // to -0.5.
    for (const TEset& e : esetek)
        EXPECT_EQ(Jovo::Keszlet_Fedezet_Ellenorzes(e.Cikk, e.Extra), e.Fedezett) << e.Cikk << " " << e.Extra;
    // One query for the program run.
    EXPECT_EQ(Jovo::Keszlet_Fedezet_Lekerdezes(), Jovo::Keszlet_Fedezet_Lekerdezes());
}

TEST_F(JovoAblak, ChargeListAndProblemListReachTheWindow)
{
    // The hooks called below are filled here; without this the calls would go through unset
    // pointers.
    PurchasingInit::Initialization();
    const int a = Cikk("A", 3);
    Terhel(a, 5, 1);
    EXPECT_FALSE(PurchasingHooks.Anyagszukseglet_BiztositottProc(a, 0));
    // The second argument is an additional quantity: 3 + 2 covers the charge of 5 exactly, and a
    // remainder of 0 counts as covered.
    EXPECT_TRUE(PurchasingHooks.Anyagszukseglet_BiztositottProc(a, 2));
    TDialogScript script;
    script.ExpectForm("TJovoForm", [&](TForm* ff) {
        auto* f = qobject_cast<TJovoForm*>(ff);
        EXPECT_EQ(f->FCikk_Kod, a);
        // The charge list hands over the job it was opened from, whereas the problem list, checked
        // next, has none and passes 0.
        EXPECT_EQ(f->FEzATaskaNyitott, 2);
        EXPECT_EQ(Idovonal(f), (QStringList{"Aktuális|0|0|3", "1|0|5|-2"}));
        return mrCancel;
    });
    PurchasingHooks.Cikk_Jovo_MegmutatasProc(a, 2);
    script.ExpectForm("TJovoForm", [&](TForm* ff) {
        EXPECT_EQ(qobject_cast<TJovoForm*>(ff)->FEzATaskaNyitott, 0);
        return mrCancel;
    });
    CheckJovo::Cikk_Jovo_MegmutatasProc(a);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST_F(JovoAblak, OrderButtonAddsAnOrderableLineForTheJobBag)
{
    tvxtest::TUserScope user{950, QStringLiteral("Teszt Elek")};
    // The log is emptied because the test compares all of its rows at the end.
    Db().Exec("truncate autolog");
    const int a = Cikk("A", 10);
    Terhel(a, 25, 3);
    TDialogScript script;
    script.ExpectForm("TJovoForm", [&](TForm* ff) {
        auto* f = qobject_cast<TJovoForm*>(ff);
        // The windows opened by the order button get a script of their own, since the outer one is
        // still busy with the timeline window.
        TDialogScript belso;
        belso.ExpectForm("TPartnerForm", [&](TForm* Form) {
            auto* p = qobject_cast<TPartnerForm*>(Form);
            EXPECT_TRUE(p->PartnerLista->Locate("code", FPartner));
            p->BitBtn1Click();
            return p->ModalResult();
        });
        belso.ExpectForm("TUjRendAlForm", [&](TForm* Form) {
            auto* r = qobject_cast<TUjRendAlForm*>(Form);
            // Both quantities are set, the ordered and the stock one; the row checked at the end
            // and the timeline use the latter.
            r->udRendal->FieldByName("rendeltmennyiseg")->SetAsFloat(30);
            r->udRendal->FieldByName("mennyiseg")->SetAsFloat(30);
            r->btnOKClick();
            return r->ModalResult();
        });
        belso.Expect("Elküldi levélben?", "Igen");
        // the supplier's letter window, left without sending
        belso.ExpectForm("TUjRendForm", [&](TForm* Form) {
            // The letter window already lists the new line. Cancelling it must keep that line, yet
            // write no order head.
            EXPECT_EQ(qobject_cast<TUjRendForm*>(Form)->Rendal->RecordCount(), 1);
            return mrCancel;
        });
        // The supplier choice, the order line, the question and the letter window all run inside
        // this click, so the inner script must be complete before it.
        f->BitBtn1Click();
        EXPECT_TRUE(belso.Ok()) << belso.Report().toStdString();
        // The timeline is rebuilt while the window stays open: 10 + 30 = 40 today, then 40 - 25 =
        // 15 on day 3, where it was -15 before.
        EXPECT_EQ(Idovonal(f), (QStringList{"Aktuális|0|0|10", "0|30|0|40", "3|0|25|15"}));
        return mrCancel;
    });
    Jovo::Cikk_Jovo_Megmutatas(a, 2);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The line carries job 2, handed to the window when it was opened, and state 1, which the
    // timeline grid calls orderable.
    EXPECT_EQ(Db().QueryRows("select cikk, partner, taska, allapot, mennyiseg from rendal"),
              (QStringList{QString("%1|%2|2|1|30").arg(a).arg(FPartner)}));
    // One order leaves two log rows of the same type, state 0 and then state 1, both under the
    // user set by the scope.
    EXPECT_EQ(Db().QueryRows("select tipus, allapot, userkod from autolog order by kod"),
              (QStringList{"2|0|950", "2|1|950"}));
    EXPECT_EQ(Db().QueryValue("select count(*) from rendfo"), "0");
}

}  // namespace

}  // namespace test_checkjovo
