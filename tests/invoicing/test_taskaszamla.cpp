// The job-bag editor's invoicing page: the product-fee amount, the unit-price
// menu, the surplus copies' line values, the declaration states and the
// merge of packaging lines, and the page bound to a job bag on the server.
#include "invoicing/taskaszamla.h"

#include "invoicing/reszszamla.h"
#include "invoicing/data/szdata.h"
#include "invoicing/ujszamla.h"
#include "framework/tervixquery.h"

#include "costing/editor/kalk.h"
#include "framework/tervixjogok.h"
#include "framework/tervixopciotabla.h"
#include "hooks/invoicinghooks.h"
#include "hooks/quoteshooks.h"
#include "invoicing/invoicinginit.h"
#include "jobbag/altaskak.h"
#include "jobbag/szamlaarak.h"
#include "jobbag/taska.h"
#include "partners/taskakereses.h"
#include "quotes/partstat.h"
#include "ui/tervixdatasethistorylog.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/pdfpreview.h"
#include "ui/cxtervixdevcombo.h"

#include <QApplication>
#include <QLabel>

#include <memory>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_taskaszamla {

namespace {

// Fixed numbers go through the static calculation functions, so no form, fixture or test table is
// needed. The page tests further down meet the same rules again through the database.
TEST(TaskaszamlaSzamitas, TheFeeAmountThePriceMenuAndTheSurplusLine)
{
    // A zero first argument means no weight was declared, so the fee comes from the other two
    // weights: (120 - 20) * 57 = 5700.
    EXPECT_DOUBLE_EQ(Taskaszamla::TermekdijOsszeg(0, 120, 20, 57), 5700) << "the work's weight less the free part";
    // A declared weight replaces the whole difference and the free part is not taken off it: 80 *
    // 57 = 4560, where 60 * 57 would give 3420.
    EXPECT_DOUBLE_EQ(Taskaszamla::TermekdijOsszeg(80, 120, 20, 57), 4560) << "the declared weight";

    // The arguments are the unit price, the total, the number of copies, the EUR rate and the
    // rate's date. 12.5 * 4000 = 50000, so the per-copy items and the whole-job items describe the
    // same value.
    const auto m = Taskaszamla::EgysegarMenu(12.5, 50000, 4000, 400, QDate(2026, 12, 1));
    // The size is asserted rather than expected because the items are indexed directly below, up
    // to 5.
    ASSERT_EQ(m.size(), 6u);
    struct Eset {
        int Index;
        double Ear, Arfolyam, Szamlazni, Egyseg;
        const char* Dev;
    };
    // With rate 400, item 2 is 12.5 / 400 = 0.03125, kept as 0.0313. Item 3 is the price of a
    // thousand, 31.25, for 4000 / 1000 = 4 units. It comes from the unrounded price, since 0.0313
    // * 1000 would be 31.3. Item 4 is the total, 50000 / 400 = 125, invoiced as one unit.
    const Eset esetek[] = {
        {0, 12.5, 1, 4000, 1, "Ft"},       {1, 50000, 1, 1, 1, "Ft"},   {2, 0.0313, 400, 4000, 1, "EUR"},
        {3, 31.25, 400, 4, 1000, "EUR"},   {4, 125, 400, 1, 1, "EUR"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Index);
        const auto& p = m[size_t(e.Index)];
        EXPECT_TRUE(p.Beallit && p.Teljes);
        EXPECT_DOUBLE_EQ(p.Ear, e.Ear);
        EXPECT_DOUBLE_EQ(p.Arfolyam, e.Arfolyam);
        EXPECT_DOUBLE_EQ(p.Szamlazni, e.Szamlazni);
        EXPECT_DOUBLE_EQ(p.Egyseg, e.Egyseg);
        EXPECT_EQ(p.Dev, L(e.Dev));
    }
    EXPECT_TRUE(m[3].Felirat.endsWith(L(" EUR/1000db"))) << m[3].Felirat.toStdString();
    // Item 5 must not be applied to the job bag when it is chosen. Its label carries the rate and
    // its date in the yy.MM.dd form.
    EXPECT_FALSE(m[5].Beallit) << "the rate is information only";
    EXPECT_TRUE(m[5].Felirat.endsWith(L(" Ft/EUR (26.12.01)"))) << m[5].Felirat.toStdString();
    // A zero rate stands for a missing one. Items 2 to 4 would divide by it, so they show dashes
    // and are marked as not complete, while item 3 still carries its unit of 1000.
    const auto nincs = Taskaszamla::EgysegarMenu(12.5, 50000, 4000, 0, QDate());
    for (int i : {2, 3, 4}) {
        EXPECT_EQ(nincs[size_t(i)].Felirat, L("---"));
        EXPECT_FALSE(nincs[size_t(i)].Teljes) << "without a rate only the unit is set";
    }
    EXPECT_DOUBLE_EQ(nincs[3].Egyseg, 1000);

    // 80 percent of 20 is 16. With 20.9 the fraction is dropped before the percentage is taken,
    // otherwise the result would be 16.72.
    EXPECT_DOUBLE_EQ(Taskaszamla::TobbletAr(20, 80), 16);
    EXPECT_DOUBLE_EQ(Taskaszamla::TobbletAr(20.9, 80), 16) << "the whole unit price";
    // The first argument selects the rule. Rule 0 gives the first quantity, 150, rule 1 gives
    // nothing, and rule 2 gives 100 here. In the surplus test on the page rule 2 meets 150 and 200
    // and gives 150, so in both cases the smaller quantity is charged.
    EXPECT_DOUBLE_EQ(Taskaszamla::TobbletDb(0, 150, 100), 150);
    EXPECT_DOUBLE_EQ(Taskaszamla::TobbletDb(2, 150, 100), 100);
    EXPECT_DOUBLE_EQ(Taskaszamla::TobbletDb(1, 150, 100), 0);
}

TEST(TaskaszamlaSzamitas, DeclarationStatesOfPackagingLines)
{
    // The base line passes each check: the partners agree, the delivery of 1 June lies within the
    // year's period, and the character, material and financial codes match. A case then changes
    // just what it is about, so a wrong text points at a single rule.
    Taskaszamla::TCSKSor jo;
    jo.NyilatkozatKell = true;
    jo.Nyilatkozat = 4;
    jo.Partner = jo.TaskaPartner = 5;
    jo.Idoszakos = true;
    jo.Tol = QDate(2026, 1, 1);
    jo.Ig = QDate(2026, 12, 31);
    jo.Szallitas = QDate(2026, 6, 1);
    jo.Jelleg = jo.NyJelleg = L("A");
    jo.Anyag = L("P");
    // The declaration's materials are one text with both comma and semicolon as separators. P
    // stands between the two kinds, so splitting at just one of them would not find it.
    jo.NyAnyagok = L("K,P;M");
    jo.Penzugy = jo.NyPenzugy = L("1");
    struct Eset {
        const char* Nev;
        std::function<void(Taskaszamla::TCSKSor&)> Valtozas;
        const char* Szoveg;
        bool Rendben;
    };
    // The first two differences show an order of precedence: when no declaration is needed, the
    // missing link is not reported. The last case fixes the order in which several problems are
    // joined by line breaks, so reordering the checks changes the expected text.
    const Eset esetek[] = {
        {"in order", [](Taskaszamla::TCSKSor&) {}, "Rendben", true},
        {"no declaration needed", [](Taskaszamla::TCSKSor& s) { s.NyilatkozatKell = false; s.Nyilatkozat = 0; },
         "Nem kell nyilatkozat", true},
        {"none linked", [](Taskaszamla::TCSKSor& s) { s.Nyilatkozat = 0; }, "Nincs nyilatkozat", false},
        {"valid up to the day before delivery", [](Taskaszamla::TCSKSor& s) { s.Ig = QDate(2026, 5, 31); },
         "Nem jó időszak", false},
        {"a period not checked when not periodic",
         [](Taskaszamla::TCSKSor& s) { s.Idoszakos = false; s.Ig = QDate(2026, 5, 31); }, "Rendben", true},
        {"every problem, one per line",
         [](Taskaszamla::TCSKSor& s) {
             // Partner 6 no longer equals the job bag's partner 5, and the period now starts on 1
             // July, after the delivery of 1 June. The period thus fails at its start here, while
             // the earlier case fails at its end.
             s.Partner = 6;
             s.Tol = QDate(2026, 7, 1);
             s.NyJelleg = L("B");
             s.Anyag = L("X");
             s.NyPenzugy = L("2");
         },
         "Másik partner nyilatkozata\nNem jó időszak\nNem egyező jelleg\nNem egyező anyag típus\nNem egyező pénzügy típus",
         false},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // Each case works on a fresh copy, so the change of one case does not reach the next.
        Taskaszamla::TCSKSor s = jo;
        e.Valtozas(s);
        // The flag starts as the opposite of the expected result. If the function left it
        // untouched, the check below would fail instead of passing by chance.
        bool rendben = !e.Rendben;
        EXPECT_EQ(Taskaszamla::NyilatkozatAllapot(s, rendben), L(e.Szoveg));
        EXPECT_EQ(rendben, e.Rendben);
    }
}

// The grouping function receives code and gram pairs with a map from a code to its associated
// code, and returns the groups with their weights added up.
TEST(TaskaszamlaSzamitas, MergedPackagingLinesGroupByTheirAssociatedCodes)
{
    // The two ways of having no associated code are both covered: 31 is in the map with an empty
    // text, and 40, used below, is not in the map at all.
    const std::map<QString, QString> tars = {{L("11"), L("10")}, {L("12"), L("10")}, {L("31"), QString()}};
    // Two codes sharing one associated code: one group of 5 g.
    auto cs = Taskaszamla::CSKOsszevonasCsoportok({{L("11"), 2.5}, {L("12"), 1.5}, {L("11"), 1}}, tars);
    // 2.5 + 1.5 + 1 = 5 grams. Codes 11 and 12 both lead to 10, so the three lines form one group
    // under that code.
    ASSERT_EQ(cs.size(), 1u);
    EXPECT_EQ(cs[0].Kod, L("10"));
    EXPECT_DOUBLE_EQ(cs[0].Gramm, 5);
    // Without an associated code a code is its own group; heaviest first.
    cs = Taskaszamla::CSKOsszevonasCsoportok({{L("31"), 1}, {L("11"), 2}, {L("40"), 4}}, tars);
    ASSERT_EQ(cs.size(), 3u);
    // The weights are 4 for 40, 2 for 10 (from code 11) and 1 for 31. The input came in the order
    // 31, 11, 40, so the result is sorted by weight and not by arrival.
    EXPECT_EQ(cs[0].Kod + L(",") + cs[1].Kod + L(",") + cs[2].Kod, L("40,10,31"));
    // One code alone is taken as it is, not as its associated code.
    cs = Taskaszamla::CSKOsszevonasCsoportok({{L("11"), 2}, {L("11"), 0.5}}, tars);
    ASSERT_EQ(cs.size(), 1u);
    // The map would turn 11 into 10, but with a single distinct code in the input there is nothing
    // to unite, and the grams are simply added: 2 + 0.5.
    EXPECT_EQ(cs[0].Kod, L("11"));
    EXPECT_DOUBLE_EQ(cs[0].Gramm, 2.5);
}

// The shared ground of the page tests: listed tables handed to a per-test truncation, a default
// installation, a fixed user and a shortcut for reading one value back. Expected texts below rely
// on these, such as user 7 in the marks of inserted and deleted lines.
class TaskaszamlaLap : public tvxtest::BusinessSuite {
protected:
    // Tables a test fills should be listed here. The tables vtsz and dev are not, which is why the
    // tests insert into them with "on conflict" and must cope with rows that are already there.
    tvxtest::TTruncateEachTest FUres{Db(), {"partner", "taska", "munka", "szamla", "taskacsk", "termekdij",
                                            "tdnyilatkozatok", "taskatodo", "allapot",
                                            "reszszamla", "munkaktg", "tag", "alak", "fizmod",
                                            "taskatobblet", "tervix_history", "ajanlat", "bemunka",
                                            "taskateg"}};
    // The default is installation 500. Tests about another installation put a second scope on top
    // of it for as long as they need it.
    tvxtest::TInstallationScope FNyomda{500};
    tvxtest::TUserScope FUser{7};
    // Results are compared as text formatted by PostgreSQL, so a numeric column shows its scale,
    // as in 27.00. A boolean reads t or f inside concat_ws but true or false when joined with ||,
    // and concat_ws leaves a null out together with its separator.
    static QString Ertek(const QString& Sql) { return Db().QueryValue(Sql); }
};

// The page bound to a job bag: its fee amount follows the weights, the fee
// line goes to the waiting items, the lines of packaging show their states,
// and the editor's hooks reach the page.
TEST_F(TaskaszamlaLap, ThePageOfAJobBagShowsItsFeeAndAddsItsLines)
{
    Db().Exec("insert into partner (code, company) values (5, 'Vevő Kft.');"
              "insert into termekdij (kod, nev, ar) values (3, 'Papír', 57);"
              "insert into taska (szam, taskaszam, partner, cim, allapot, termekdij, td, vtsz, afa, szallitas) values"
              " (101, 'T101', 5, 'Katalógus', 1, 3, 57, '4911', 27, '2026-06-01');"
              "insert into munka (kod, ajanlat, taska, verzio, cim, pld, suly, mun_suly2) values"
              " (1011, -1, 101, 0, 'Katalógus', 1000, 120, 20);"
              "insert into tdnyilatkozatok (kod, partner, idoszakos, datumtol, datumig, tdny_cskjelleg, tdny_cskpenzugy,"
              " tdny_csktipusok) values (4, 5, true, '2026-01-01', '2026-05-31', 1, 1, 'P');"
              "insert into taskacsk (tcsk_taska, tcsk_nev, tcsk_jelleg, tcsk_anyag, tcsk_penzugy, tcsk_gramm,"
              " tcsk_tdnyilatkozatkod) values (101, 'Borító', '1', 'P', '1', 2.5, 4), (101, 'Belív', '1', 'P', '1', 1.5, null)");
    // The page tests share this order: the module's initialization, then the editor form, then
    // loading the job bag, and last binding the page to the editor. The hook called further down
    // is expected to be set by then.
    InvoicingInit::Initialization();
    std::unique_ptr<TTaskaForm, TFormDeleter> t(CreateForm<TTaskaForm>(nullptr));
    t->GetTaska(L("T101"));
    // The page is obtained from the module and not created here, so the test holds a plain pointer
    // and does not delete it. The editor form, in contrast, belongs to the unique_ptr.
    TTaskaszamlaForm* lap = Taskaszamla::Lap();
    lap->Kotes(t.get());
    // The amount is shown with grouped thousands. Both the plain and the non-breaking space are
    // removed, so the comparison does not depend on which one the formatting uses. The seeded
    // weights 120 and 20 give 100 * 57 = 5700.
    EXPECT_EQ(lap->lblTDFt->text().remove(QChar(u' ')).remove(QChar(0xA0)), L("5700"));
    t->Taska->Edit();
    // A declared weight takes over from the difference of the work's weights, so the amount must
    // become 80 * 57 = 4560. Changing the field is followed by an explicit hook call, which
    // refreshes the label.
    t->Taska->FieldByName(L("tdsuly"))->SetAsFloat(80);
    // Asserted, because calling an unset hook on the next line would break the run instead of
    // reporting a failure.
    ASSERT_TRUE(bool(InvoicingHooks.TaskaszamlaTDFtProc));
    InvoicingHooks.TaskaszamlaTDFtProc();
    EXPECT_EQ(lap->lblTDFt->text().remove(QChar(u' ')).remove(QChar(0xA0)), L("4560"));
    // The info text arrives with carriage returns between its lines. The memo must show them as
    // line breaks, hence the \n in the expected text.
    InvoicingHooks.SzamlaInfoMemoProc(L("Fizetés: 8 nap\rKintlévőség: 0 Ft"));
    EXPECT_EQ(lap->memoInfo->toPlainText(), L("Fizetés: 8 nap\nKintlévőség: 0 Ft"));

    {
        // Dialogs are scripted before the click, because the click runs the dialog and returns
        // after it has closed. The script is checked afterwards, so a dialog that did not come is
        // reported as well.
        TDialogScript s;
        s.ExpectForm(L("TUjTaskaSzamlaForm"), L("OK"));
        lap->TermekdijSzamlaraClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    lap->EgysegarValasztas(0);
    // Posting stores the values chosen from the menu. The queries below read the database and
    // would not see an edit still pending in the dataset.
    t->Taska->Post();
    // The fee line carries the declared weight as its quantity and the rate as its price: 80 kg at
    // 57, which is the 4560 shown on the page.
    EXPECT_EQ(Ertek(L("select concat_ws('|', nev, vtsz, afa, me, db, netto) from szamla where taska = 101")),
              L("Továbbszámlázott termékdíj|4911|27.00|kg|80.00|57.0000"));
    // The calculation's unit price is put into the query and compared by the database, so the text
    // starts with t when the two agree. Item 0 of the menu also sets forint, rate 1, the 1000
    // copies and unit 1.
    EXPECT_EQ(Ertek(L("select concat_ws('|', ear = %1, dev, szamlaarfolyam, szamlazni, tas_szamlaegyseg) from taska")
                        .arg(lap->Kalk->FieldByName(L("ear"))->AsFloat())),
              L("t|Ft|1.0000|1000.00|1.0000")) << "the calculation's unit price per copy";

    QStringList allapotok;
    // The states are calculated for the page's list and are read from its dataset row by row, not
    // from the table.
    for (lap->TaskaCSK->First(); !lap->TaskaCSK->Eof(); lap->TaskaCSK->Next())
        allapotok << lap->TaskaCSK->FieldByName(L("nyilatkozatallapot"))->AsString();
    // The financial codes' list is not loaded here: no declaration is required.
    EXPECT_EQ(allapotok, (QStringList{L("Nem kell nyilatkozat"), L("Nem kell nyilatkozat")}));
    {
        TDialogScript s;
        s.Expect(L("Valóban törli a sort?"), L("Igen"));
        // The delete handler works on the current row, and the loop above has left the dataset at
        // its end. Going back to the first row makes "Borító" the line to delete.
        lap->TaskaCSK->First();
        lap->CSKTorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Deleting does not remove the row: it becomes inactive and gets its deleting user, while the
    // other line stays active with none.
    EXPECT_EQ(Ertek(L("select string_agg(tcsk_nev || ':' || tcsk_x_aktiv || ':' || (tcsk_x_del_user is not null), ','"
                      " order by tcsk_kod) from taskacsk")),
              L("Borító:false:true,Belív:true:false"));
    // The page is released before the editor form goes out of scope. The module's page is not
    // destroyed with this test, so it must not stay bound to a form that is.
    lap->Kotes(nullptr);
}

// An instalment is the rounded cumulative amount so far less what was already invoiced, so
// rounding differences do not pile up. The shares themselves have four decimals, which sets the
// limit of the method.
TEST(ReszszamlaSzamitas, InstalmentsAreDifferencesOfRoundedCumulativeShares)
{
    struct Eset {
        const char* Nev;
        std::vector<double> Reszek;
        double Szamlazni, Ear;
        double Osszes;    // the instalments' amounts to invoice together
        double Szazalek;  // their shares together
    };
    // One copy of 3 is 33.3333 percent. Of 300 000 the cumulative amounts round to 100 000, 200
    // 000 and 300 000. Of 3 000 000 they are 999 999, 1 999 998 and 2 999 997, so three such
    // shares stay 3 short. With 1 and 2 copies the shares are 33.3333 and 66.6667, which reach
    // 100. In the last case 777.77 * 100 = 77 777 splits into 9 722 and 68 055.
    const Eset esetek[] = {
        {"three of 1 copy of 3, whole 300 000", {1, 1, 1}, 3, 100000, 300000, 99.9999},
        {"three of 1 copy of 3, whole 3 000 000", {1, 1, 1}, 3, 1000000, 2999997, 99.9999},
        {"1 and 2 of 3: the whole to the unit", {1, 2}, 3, 1000000, 3000000, 100},
        {"by percentage: 12.5 of 100", {12.5, 87.5}, 100, 777.77, 77777, 100},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // Quantity and unit price give the whole to invoice. The four costs have small fractions
        // on purpose, so that the rounded whole differs from the raw amount.
        Reszszamla::TAlap a{e.Szamlazni, e.Ear, 1000.01, 2000.02, 300.03, 4000.04};
        Reszszamla::TOsszegek f;
        for (double q : e.Reszek) {
            // The sums of the earlier instalments go into each call, and the result must be added
            // to them before the next one. Without feeding them back each instalment would be
            // calculated as if it were the first.
            const auto r = Reszszamla::Reszszamla(q, a, f);
            f.Szazalek += r.Szazalek;
            f.Szamlazando += r.Szamlazando;
            f.Muv += r.Muv;
            f.Anyag += r.Anyag;
            f.Alv += r.Alv;
            f.Netto += r.Netto;
        }
        EXPECT_NEAR(f.Szazalek, e.Szazalek, 1e-9);
        EXPECT_DOUBLE_EQ(f.Szamlazando, e.Osszes);
        // The costs are compared just where the shares make up the whole. The condition looks at
        // the table's literal and not at the accumulated sum, so comparing doubles for equality is
        // exact.
        if (e.Szazalek == 100) {
            EXPECT_EQ(QStringList({QString::number(f.Muv), QString::number(f.Anyag), QString::number(f.Alv),
                                   QString::number(f.Netto)}).join(L(" ")),
                      L("1000 2000 300 4000")) << "every cost to the rounded whole";
        }
    }
    // The quantity is stored as a whole number but the share is taken before that rounding.
    // Rounding half up would give 13 copies, and a share from the rounded quantity would be 12
    // percent.
    const auto r = Reszszamla::Reszszamla(12.5, {100, 10}, {});
    EXPECT_DOUBLE_EQ(r.Db, 12) << "half to even";
    EXPECT_DOUBLE_EQ(r.Szazalek, 12.5) << "the share from 12.5";
}

// Through the window: 1 + 2 of 3 copies to the whole, also after the first
// one is changed; the separately priced lines to the waiting items.
TEST_F(TaskaszamlaLap, PartialInvoicesAndSeparatelyPricedCosts)
{
    // 3 copies at 333333.33 make 999999.99, which rounds to the 1 000 000 expected below. Of the
    // two extra costs just the courier is marked as separately priced, so the second one shows
    // that the mark is respected.
    Db().Exec("insert into partner (code, company) values (5, 'Vevő Kft.');"
              "insert into taska (szam, taskaszam, partner, cim, allapot, szamlazni, ear, vtsz, afa, termekdij, td)"
              " values (101, 'T101', 5, 'Katalógus', 1, 3, 333333.33, '4911', 27, 0, 0);"
              "insert into munka (kod, ajanlat, taska, verzio, cim, pld) values (1011, -1, 101, 0, 'Katalógus', 3);"
              "insert into munkaktg (kod, nev, me, mennyiseg, ar, total, kulonar) values"
              " (1011, 'Futárszolgálat', 'alk', 2, 4500, 9000, true), (1011, 'Ragasztó', 'kg', 1, 800, 800, false)");
    std::unique_ptr<TTervixQuery> taska(CreateTervixQuery(nullptr, L("select * from taska where szam = 101")));
    taska->Open();
    std::unique_ptr<TReszszamlaForm, TFormDeleter> f(CreateForm<TReszszamlaForm>(nullptr));
    f->Megnyitas(taska.get());
    // Creates or changes an instalment through its dialog. Inside this lambda Db is the text typed
    // as the quantity and hides the fixture's function of the same name.
    const auto resz = [&f](const char* Db, bool Uj) {
        TDialogScript s;
        // The callback plays the user while the dialog is open: it types the quantity, and its
        // return value becomes the dialog's result.
        s.ExpectForm(L("TUjReszForm"), [Db](TForm* w) {
            qobject_cast<TUjReszForm*>(w)->edDb->setText(L(Db));
            return mrOk;
        });
        if (Uj)
            f->UjClick();
        else
            f->ModositasClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    };
    resz("1", true);
    resz("2", true);
    const auto osszes = [] {
        return Ertek(L("select round(sum(szazalek)::numeric, 4) || ' ' || sum(szamlazando) || ' ' || sum(db)"
                       " from reszszamla"));
    };
    EXPECT_EQ(osszes(), L("100.0000 1000000 3"));
    // Changing works on the current row of the list, so the first instalment has to be selected
    // again after the second one was added.
    f->Reszek->First();
    resz("1", false);
    EXPECT_EQ(osszes(), L("100.0000 1000000 3")) << "the changed first one absorbs the remainder";
    // One copy is 33.3333 percent of 1 000 000, or 333 333. The rest of the whole, 666 667, falls
    // on the other instalment, and saving the first one again with the same quantity must keep
    // this split.
    EXPECT_EQ(Ertek(L("select string_agg(szamlazando::text, ',' order by kod) from reszszamla")), L("333333,666667"));

    EXPECT_TRUE(Reszszamla::VanKulonArasTetel(1011));
    // This dataset is used for writing too: it is told the key column and the sequence that
    // supplies new keys, and the table to update is named before it is opened.
    std::unique_ptr<TTervixQuery> szamla(
        CreateTervixQuery(nullptr, L("select * from szamla where taska = 101 order by kod"), true, L("kod"),
                          L("szamla_kod_seq")));
    szamla->SetUpdatingTable(L("szamla"));
    szamla->Open();
    // The window gets plain pointers to the two queries. It is declared after them, so it is
    // destroyed first and does not outlive what it points to.
    std::unique_ptr<TSzamlazandoKtgForm, TFormDeleter> k(CreateForm<TSzamlazandoKtgForm>(nullptr));
    k->FTaska = taska.get();
    k->FSzamla = szamla.get();
    // The return value is the number of lines offered. It is 1 although the work has two extra
    // costs.
    EXPECT_EQ(k->Megnyitas(1011), 1) << "only the separately priced line";
    k->SzamlazandoListaraClick();
    // The quantity 2 and the unit price 4500 are taken over rather than the total of 9000. Tariff
    // number and VAT come from the job bag, as the cost rows have neither.
    EXPECT_EQ(Ertek(L("select concat_ws('|', nev, me, vtsz, afa, db, netto) from szamla")),
              L("Futárszolgálat|alk|4911|27.00|2.00|4500.0000"));
}


// "Feltöltés" replaces the live packaging lines by the calculation's parts
// in one go: grams per copy from the basis weight, the shape's share and
// the sheet; the old lines stay, marked deleted.
TEST_F(TaskaszamlaLap, ThePackagingLinesAreFilledFromTheCalculationsParts)
{
    Db().Exec("insert into partner (code, company) values (5, 'Vevő Kft.');"
              "insert into taska (szam, taskaszam, partner, cim, allapot) values (101, 'T101', 5, 'Címke', 1);"
              "insert into munka (kod, ajanlat, taska, verzio, cim, pld) values (1011, -1, 101, 0, 'Címke', 1000);"
              "insert into alak (kod, nev, arany) values (2, 'Kör', 50);"
              "insert into tag (munka, papirsuly, tag_face, tag_csk, meretx, merety) values (1011, 80, 0, 'P1', 500, 700);"
              "insert into tag (munka, papirsuly, tag_face, tag_csk, tag_facecsk, alakkod, meretx, merety, laminalas,"
              " papirsuly2, tag_csk2) values (1011, 100, 20, 'H1', 'F1', 2, 1000, 1000, true, 30, 'L1');"
              "insert into taskacsk (tcsk_taska, tcsk_nev, tcsk_anyag, tcsk_gramm) values (101, 'Régi', 'X', 9)");
    InvoicingInit::Initialization();
    std::unique_ptr<TTaskaForm, TFormDeleter> t(CreateForm<TTaskaForm>(nullptr));
    t->GetTaska(L("T101"));
    TTaskaszamlaForm* lap = Taskaszamla::Lap();
    lap->Kotes(t.get());
    {
        // The question is asked before the list is touched, so the answer has to be scripted
        // before the click.
        TDialogScript s;
        s.Expect(L("Valóban felülírja a listát a kalkuláció adataival?"), L("Igen"));
        lap->CSKFeltoltesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // P1 is 80 g * 0.5 m * 0.7 m = 28 g. The second part measures one square metre: its face is 20
    // g at the shape's 50 percent, so 10, and its laminating material 30 g at 50 percent, so 15.
    // The carrier is what remains of the basis weight, 100 - 20 = 80, and is not reduced by the
    // shape.
    EXPECT_EQ(Ertek(L("select string_agg(concat_ws(':', tcsk_nev, tcsk_anyag, tcsk_gramm, tcsk_x_ins_user), ','"
                      " order by tcsk_kod) from taskacsk where tcsk_x_aktiv")),
              L("Face:F1:10.000:7,Hordozó:H1:80.000:7,Lamináló anyag:L1:15.000:7,Termék:P1:28.000:7"));
    EXPECT_EQ(Ertek(L("select concat_ws(':', tcsk_x_aktiv, tcsk_x_del_user) from taskacsk where tcsk_nev = 'Régi'")),
              L("f:7"));
    // The page's own list has to be reloaded by the fill. It shows the four new lines and no
    // longer the old one.
    EXPECT_EQ(lap->TaskaCSK->RecordCount(), 4);
    {
        // Declined: the list stays.
        TDialogScript s;
        s.Expect(L("Valóban felülírja a listát a kalkuláció adataival?"), L("Nem"));
        lap->CSKFeltoltesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Ertek(L("select count(*) from taskacsk where tcsk_x_aktiv")), L("4"));
    // With the parts gone the same click asks its question first and then reports that there is no
    // material. The four live lines must survive, so finding nothing must not leave the old lines
    // marked deleted.
    Db().Exec("delete from tag");
    {
        TDialogScript s;
        s.Expect(L("Valóban felülírja a listát a kalkuláció adataival?"), L("Igen"));
        s.Expect(L("Nincs anyag!"), L("OK"));
        lap->CSKFeltoltesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Ertek(L("select count(*) from taskacsk where tcsk_x_aktiv")), L("4")) << "nothing to fill: nothing goes";
    lap->Kotes(nullptr);
}


// "Új proforma" opens the editor on a proforma of the job bag's partner under
// the job bag's company with the job line and the waiting lines on it; the
// active company comes back afterwards, also when the editor is left.
TEST_F(TaskaszamlaLap, ANewProformaIsMadeUnderTheJobBagsCompany)
{
    // This scope covers the fixture's installation 500 for the rest of the test. Being declared
    // first in the body, it outlives the editor form created below.
    tvxtest::TInstallationScope ny{998};
    Db().Exec("insert into fizmod (kod, nev, nap) values (2, 'Átutalás', 8) on conflict do nothing;"
              "insert into partner (code, company, ceg, fizmod) values (5, 'Vevő Kft.', 'Vevő Kft.', 2);"
              "insert into vtsz (kod, nev, afa) values ('4911', 'Nyomtatvány', 27) on conflict do nothing;"
              "insert into taska (szam, taskaszam, partner, cim, allapot, szamlazni, ear, vtsz, afa, dev,"
              " szamlaarfolyam, ceg) values (101, 'T101', 5, 'Katalógus', 1, 100, 25, '4911', 27, 'HUF', 1, 1);"
              "insert into munka (kod, ajanlat, taska, verzio, cim, pld) values (1011, -1, 101, 0, 'Katalógus', 100);"
              "insert into szamla (taska, nev, db, netto, afa, vtsz, dev, me) values"
              " (101, 'Grafika', 1, 5000, 27, '4911', 'HUF', 'db')");
    InvoicingInit::Initialization();
    std::unique_ptr<TTaskaForm, TFormDeleter> t(CreateForm<TTaskaForm>(nullptr));
    t->GetTaska(L("T101"));
    TTaskaszamlaForm* lap = Taskaszamla::Lap();
    lap->Kotes(t.get());
    // The active company is global state that the proforma changes for a while. It is remembered
    // here to be compared after the editor has closed.
    const int regi = SzData::AktivCeg();
    QStringList sorok;
    // These starting values differ from the expected ones, so a callback that never ran cannot
    // make the checks below pass.
    int ceg = -1;
    bool proforma = false;
    {
        TDialogScript s;
        // Three dialogs follow each other: the choice of lines is accepted, the invoice editor is
        // left with Cancel, and the question about dropping the changes is answered with yes.
        s.ExpectForm(L("TTaskaSzamlaraForm"), [](TForm*) { return mrOk; });
        s.ExpectForm(L("TUjSzamlaForm"), [&](TForm* w) {
            auto* e = qobject_cast<TUjSzamlaForm*>(w);
            // Company, proforma flag and lines are read while the editor is open. After the click
            // the company is back to the former one, so reading it then would prove nothing.
            ceg = SzData::AktivCeg();
            proforma = e->ProformaSzamla;
            for (e->TKSzamal->First(); !e->TKSzamal->Eof(); e->TKSzamal->Next())
                sorok << e->TKSzamal->FieldByName(L("nev"))->AsString();
            return mrCancel;
        });
        s.Expect(L("Elveti a változtatásokat?"), L("Igen"));
        lap->UjProformaClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(ceg, 1) << "the editor runs under the job bag's company";
    EXPECT_TRUE(proforma);
    // The job line comes first, its name put together from the job bag's number and title, and the
    // waiting line "Grafika" follows it.
    EXPECT_EQ(sorok, (QStringList{L("T101 Katalógus"), L("Grafika")}));
    EXPECT_EQ(SzData::AktivCeg(), regi);

    // "Kalklap" at the installation-1 family wants the attached quote's calculation.
    tvxtest::TInstallationScope egy{1};
    // Each pair is a change to the job bag and the message it must lead to. In the first no quote
    // is attached. In the second one is attached, but this test inserts no quote 77.
    const char* const esetek[][2] = {{"update taska set ajanlat = 0", "Nincs csatolt árajánlat!"},
                                     {"update taska set ajanlat = 77, verzio = 2", "A csatolt árajánlat nem található!"}};
    for (const auto& e : esetek) {
        // The change goes straight to the table, and the test does not refresh the editor itself.
        // The click still has to give the message that fits the new state.
        Db().Exec(QString::fromUtf8(e[0]));
        TDialogScript s;
        s.Expect(QString::fromUtf8(e[1]), L("OK"), TDialogScript::Exact);
        lap->btnKalklap->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    lap->Kotes(nullptr);
}


// Choosing a product-fee category sets its rate and puts the declaration
// to-do on or off the job bag after the to-do's question.
TEST_F(TaskaszamlaLap, AFeeCategoryBringsItsRateAndItsDeclarationToDo)
{
    // Category 3 needs no declaration and category 8 does. The to-do of type 2 starts in state 5,
    // so putting it on the job bag shows as a change to 0.
    Db().Exec("insert into partner (code, company) values (5, 'Vevő Kft.');"
              "insert into termekdij (kod, nev, ar, nyilatkozatkell) values (3, 'Papír', 57, false),"
              " (8, 'Műanyag', 800, true);"
              "insert into taska (szam, taskaszam, partner, cim, allapot, termekdij, td) values"
              " (101, 'T101', 5, 'Katalógus', 1, 3, 57);"
              "insert into munka (kod, ajanlat, taska, verzio, cim, pld, suly) values (1011, -1, 101, 0, 'K', 1000, 10);"
              "insert into taskatodo (taska, tipus, allapot) values (101, 2, 5)");
    InvoicingInit::Initialization();
    std::unique_ptr<TTaskaForm, TFormDeleter> t(CreateForm<TTaskaForm>(nullptr));
    t->GetTaska(L("T101"));
    TTaskaszamlaForm* lap = Taskaszamla::Lap();
    lap->Kotes(t.get());
    // Setting the index from code does not emit activated in Qt, because that signal is for a
    // choice made by the user. It is emitted by hand so that the page reacts as to a real
    // selection.
    const auto valaszt = [lap](int Kod) {
        const int i = lap->cbTermekdij->findData(Kod);
        lap->cbTermekdij->setCurrentIndex(i);
        Q_EMIT lap->cbTermekdij->activated(i);
    };
    {
        TDialogScript s;
        s.Expect(L("Felveszi a feladatot a feladatok közé?"), L("Igen"));
        valaszt(8);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The rate is read from the dataset still being edited, whereas the to-do on the next line is
    // already stored in its table. The two do not wait for each other.
    EXPECT_EQ(t->Taska->FieldByName(L("td"))->AsFloat(), 800);
    EXPECT_EQ(Ertek(L("select allapot from taskatodo where taska = 101 and tipus = 2")), L("0"));
    {
        TDialogScript s;
        // The script matches the beginning of the question here, as the Exact option is not given.
        s.Expect(L("Leveszi a "), L("Nem"));
        valaszt(3);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Refusing to take the to-do off does not undo the category: the rate still changes back from
    // 800 to 57.
    EXPECT_EQ(t->Taska->FieldByName(L("td"))->AsFloat(), 57);
    EXPECT_EQ(Ertek(L("select allapot from taskatodo where taska = 101 and tipus = 2")), L("0")) << "declined: stays";
    // The pending edit is dropped, since the test has no use for storing the category.
    t->Taska->Cancel();
    lap->Kotes(nullptr);
}


// "Többletpéldány": the surplus copies by the job bag's rule at the price
// percentage, the weight of a copy times the copies; the new line's values
// go into its history, which "Módosítások" shows.
TEST_F(TaskaszamlaLap, TheSurplusCopiesLineAndItsHistory)
{
    // The seeded values meet the surplus rules: rule 2 with 150 and 200 copies, 80 percent of the
    // unit price 20, and a weight of 120 for 1000 copies.
    Db().Exec("insert into partner (code, company) values (5, 'Vevő Kft.');"
              "insert into taska (szam, taskaszam, partner, cim, allapot, ear, vtsz, afa, termekdij, tobbletdb,"
              " tobbletatvesztipus, tobbletarperc) values (101, 'T101', 5, 'Katalógus', 1, 20, '4911', 27, 0, 150, 2, 80);"
              "insert into munka (kod, ajanlat, taska, verzio, cim, pld, suly) values (1011, -1, 101, 0, 'K', 1000, 120);"
              "insert into taskatobblet (taska, mennyiseg) values (101, 200)");
    InvoicingInit::Initialization();
    std::unique_ptr<TTaskaForm, TFormDeleter> t(CreateForm<TTaskaForm>(nullptr));
    t->GetTaska(L("T101"));
    TTaskaszamlaForm* lap = Taskaszamla::Lap();
    lap->Kotes(t.get());
    lap->TobbletClick();
    // The smaller quantity, 150, is charged at 20 * 0.8 = 16. The weight is 120 / 1000 * 150 = 18.
    EXPECT_EQ(Ertek(L("select concat_ws('|', nev, db, netto, kg) from szamla where taska = 101")),
              L("Katalógus - többlet|150.00|16.0000|18.00"));
    // The history entry is filed under the job bag's number, 101, and not under the key of the
    // invoice line. The window of changes can therefore collect the entries of a whole job bag.
    EXPECT_EQ(Ertek(L("select count(*) from tervix_history where tablanev = 'szamla' and masterkod = 101")), L("1"));
    int sorok = -1;
    {
        TDialogScript s;
        // The rows are counted inside the callback, while the history window exists. The start
        // value of -1 makes the check below fail if the window never opened.
        s.ExpectForm(L("TfrmDataSetHistoryForm"), [&sorok](TForm* w) {
            sorok = qobject_cast<TfrmDataSetHistoryForm*>(w)->myCS->RecordCount();
            return mrCancel;
        });
        lap->ModositasokClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_GE(sorok, 1);
    lap->Kotes(nullptr);
}

// "Új tétel", "Módosít" (also a double click) and "Másol" go through the
// line editor: on OK the line takes its category's fee rate, is stored and
// goes into its history; on Cancel nothing is stored.
TEST_F(TaskaszamlaLap, WaitingLinesAreEditedInTheLineEditorAndStoredOnlyOnOk)
{
    Db().Exec("insert into partner (code, company) values (5, 'Vevő Kft.');"
              "insert into termekdij (kod, nev, ar) values (3, 'Papír', 57);"
              "insert into taska (szam, taskaszam, partner, cim, allapot, vtsz, afa) values"
              " (101, 'T101', 5, 'Katalógus', 1, '4911', 27);"
              "insert into munka (kod, ajanlat, taska, verzio, cim, pld) values (1011, -1, 101, 0, 'K', 1000)");
    InvoicingInit::Initialization();
    std::unique_ptr<TTaskaForm, TFormDeleter> t(CreateForm<TTaskaForm>(nullptr));
    t->GetTaska(L("T101"));
    TTaskaszamlaForm* lap = Taskaszamla::Lap();
    lap->Kotes(t.get());
    // Builds the callback for one visit to the line editor: it checks that the line is being
    // inserted or edited, applies a change and closes with the given answer. Change and answer are
    // captured by value because the callback runs after this lambda has returned.
    const auto szerkeszt = [&t](std::function<void(TDataSet*)> Valtozas, TModalResult Valasz) {
        return [&t, Valtozas, Valasz](TForm*) {
            EXPECT_NE(t->Szamla->State(), dsBrowse) << "the editor works on the line";
            Valtozas(t->Szamla);
            return Valasz;
        };
    };
    const auto sorok = [] {
        return Ertek(L("select string_agg(concat_ws('|', nev, vtsz, afa, db, netto, termekdij, tdar), ','"
                       " order by kod) from szamla where taska = 101"));
    };
    {
        TDialogScript s;
        // The first visit sets 9 and cancels, the second sets 2 and confirms. If Cancel left
        // anything behind, a second line or a 9 would show up in the stored rows.
        s.ExpectForm(L("TUjTaskaSzamlaForm"), szerkeszt([](TDataSet* d) { d->FieldByName(L("db"))->SetAsFloat(9); },
                                                        mrCancel));
        lap->btnUjTetel->click();
        s.ExpectForm(L("TUjTaskaSzamlaForm"), szerkeszt([](TDataSet* d) {
            d->FieldByName(L("db"))->SetAsFloat(2);
            d->FieldByName(L("netto"))->SetAsFloat(150);
            d->FieldByName(L("termekdij"))->SetAsInteger(3);
        }, mrOk));
        lap->btnUjTetel->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Name, tariff number and VAT were not typed, so they are the defaults taken from the job bag.
    // The last value, 57, was not typed either: it is the rate of category 3, filled in when the
    // line was confirmed.
    EXPECT_EQ(sorok(), L("Katalógus|4911|27.00|2.00|150.0000|3|57.0000")) << "only the line confirmed";
    {
        TDialogScript s;
        // The same pattern for a change: 5 is cancelled and 4 confirmed. The copy made afterwards
        // starts from the stored line and therefore carries the 4.
        s.ExpectForm(L("TUjTaskaSzamlaForm"), szerkeszt([](TDataSet* d) { d->FieldByName(L("db"))->SetAsFloat(5); },
                                                        mrCancel));
        lap->btnModosit->click();
        s.ExpectForm(L("TUjTaskaSzamlaForm"), szerkeszt([](TDataSet* d) { d->FieldByName(L("db"))->SetAsFloat(4); },
                                                        mrOk));
        lap->btnModosit->click();
        s.ExpectForm(L("TUjTaskaSzamlaForm"), szerkeszt([](TDataSet* d) { d->FieldByName(L("nev"))->SetAsString(L("Másolat")); },
                                                        mrOk));
        lap->btnMasol->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(sorok(), L("Katalógus|4911|27.00|4.00|150.0000|3|57.0000,Másolat|4911|27.00|4.00|150.0000|3|57.0000"));
    // One entry each for the new, the changed and the copied line. The two cancelled visits must
    // not add any.
    EXPECT_EQ(Ertek(L("select count(*) from tervix_history where tablanev = 'szamla' and masterkod = 101")), L("3"));

    // A change typed into the grid is posted when the focus leaves the grid.
    lap->show();
    lap->activateWindow();
    t->Szamla->First();
    t->Szamla->Edit();
    t->Szamla->FieldByName(L("db"))->SetAsFloat(6);
    // The grid may pass its focus on to an inner widget, which is then the one to use. The focus
    // policy is set so that the widget accepts the focus in either case.
    QWidget* racs = lap->gSzamla->focusWidget() ? lap->gSzamla->focusWidget() : lap->gSzamla;
    racs->setFocusPolicy(Qt::StrongFocus);
    racs->setFocus();
    // Pending events are processed after each focus change, so that the page has seen the focus
    // enter the grid before it leaves for the price field.
    QApplication::processEvents();
    lap->edEar->setFocus();
    QApplication::processEvents();
    // Browse state together with the stored 6.00 shows that the change was posted. A cancelled
    // edit would also end in browse state but leave 4.00.
    EXPECT_EQ(t->Szamla->State(), dsBrowse);
    EXPECT_EQ(Ertek(L("select db from szamla where nev = 'Katalógus'")), L("6.00"));
    lap->hide();

    // A changed product category hands over to the editor's category change
    // (here its tariff number after the question); an unchanged one does not.
    Db().Exec("insert into taskateg (kod, nev, vtsz) values (5, 'Prospektus', '4911'), (6, 'Doboz', '4819')");
    t->Taska->Edit();
    t->Taska->FieldByName(L("kateg"))->SetAsInteger(6);
    {
        TDialogScript s;
        s.Expect(L("Módosítja a táska VTSz számát is? (4819)"), L("Igen"), TDialogScript::Exact);
        // Two calls, but one scripted question. The second call finds the same category 6 and has
        // to stay silent, otherwise an unexpected dialog would appear.
        lap->KategoriaValtozas();
        lap->KategoriaValtozas();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(t->Taska->FieldByName(L("vtsz"))->AsString(), L("4819"));
    t->Taska->Cancel();
    lap->Kotes(nullptr);
}

// What the page shows by installation: the invoice posting and its flag
// (114 family, the flag only with right 22), the price fill in place of the
// posting and the storage flag (family of 1); neither elsewhere, and the
// test button only under its test switch.
TEST_F(TaskaszamlaLap, TheSetUpItemsFollowTheInstallationAndTheRight)
{
    // One row per installation with the rights of the user. The enabled state of the posting flag
    // follows right 22 in each row, also where the flag itself is hidden.
    struct Eset {
        int Nyomda;
        QList<int> Jogok;
        const char* Feladas;  // the posting button's text, empty when hidden
        bool Feladva, FeladvaSzabad, Tarolassal, Kereskedoar;
    };
    // 114 and 10114 give the same items and differ just in the right. 111 stands for the family of
    // 1, where the button has another text and the storage flag appears. 500, 998 and 325 show
    // neither the button nor the flags.
    const Eset esetek[] = {
        {114, {22}, "Számla feladás", true, true, false, true},
        {10114, {}, "Számla feladás", true, false, false, true},
        {111, {22}, "Feltöltés", false, true, true, false},
        {500, {22}, "", false, true, false, false},
        {998, {}, "", false, false, false, false},
        {325, {22}, "", false, true, false, false},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nyomda);
        tvxtest::TInstallationScope ny{e.Nyomda};
        // The rights are a global list changed through a reference, and they are set before the
        // form is created. The page is not bound to a job bag here, so what is checked results
        // from its creation alone.
        TervixJogok::FelhasznaloJogai() = e.Jogok;
        std::unique_ptr<TTaskaszamlaForm, TFormDeleter> f(CreateForm<TTaskaszamlaForm>(nullptr));
        // isHidden asks whether the item itself was hidden. isVisible would be false for all of
        // them, because the form is never shown in this test.
        EXPECT_EQ(f->btnSzamlaFeladas->isHidden(), !*e.Feladas);
        if (*e.Feladas) {
            EXPECT_EQ(f->btnSzamlaFeladas->text(), L(e.Feladas));
        }
        EXPECT_EQ(!f->chkSzamlaFeladva->isHidden(), e.Feladva);
        EXPECT_EQ(f->chkSzamlaFeladva->isEnabled(), e.FeladvaSzabad);
        EXPECT_EQ(!f->chkTarolassal->isHidden(), e.Tarolassal);
        EXPECT_EQ(!f->edKereskedoar->isHidden(), e.Kereskedoar);
        EXPECT_TRUE(f->btnMorvakTeszt->isHidden()) << "no test switch on the command line";
        EXPECT_TRUE(f->gbBontas->isHidden()) << "the quoted amounts are the 431 family's";
        EXPECT_EQ(f->edVtsz->ListFieldNames(), e.Nyomda == 325 ? L("nev;kod;afa") : L("kod;nev;afa"))
            << "325 lists the tariff numbers by name";
    }
    // The rights would otherwise stay in the global list and reach the tests that run later.
    TervixJogok::FelhasznaloJogai().clear();
}

// At the family of 1 "Feltöltés" fills the prices in the invoice-price
// window from the quote's calculation and refreshes the fee; without that
// calculation it says so. Elsewhere "Kalklap" prints the job bag's own
// calculation only after its costing header is confirmed.
TEST_F(TaskaszamlaLap, PricesFromTheQuoteAtFamilyOneAndTheCostingSheetAfterItsHeader)
{
    // The two calculations are kept apart by their prices: 50000 for the job bag's own, 420000 for
    // the one of quote 77. Using the wrong one would show in the price field.
    Db().Exec("insert into partner (code, company) values (5, 'Vevő Kft.');"
              "insert into termekdij (kod, nev, ar) values (3, 'Papír', 57);"
              "insert into ajanlat (szam, partner, cim) values (77, 5, 'Katalógus');"
              "insert into taska (szam, taskaszam, partner, cim, allapot, termekdij, td, ajanlat, verzio, vtsz, afa)"
              " values (101, 'T101', 5, 'Katalógus', 1, 3, 57, 77, 0, '4911', 27);"
              "insert into munka (kod, ajanlat, taska, verzio, cim, pld, suly, mun_suly2, kitotal, egyseg) values"
              " (1011, -1, 101, 0, 'Katalógus', 1000, 120, 20, 50000, 'Ft'),"
              " (7700, 77, -1, 0, 'Katalógus', 1500, 100, 0, 420000, 'Ft')");
    InvoicingInit::Initialization();
    std::unique_ptr<TTaskaForm, TFormDeleter> t(CreateForm<TTaskaForm>(nullptr));
    t->GetTaska(L("T101"));
    {
        // Both the scope and the page live in this block. The page is created after the scope, so
        // it is set up for installation 1 and is gone before the installation changes back.
        tvxtest::TInstallationScope ny{1};
        std::unique_ptr<TTaskaszamlaForm, TFormDeleter> lap(CreateForm<TTaskaszamlaForm>(nullptr));
        lap->Kotes(t.get());
        // The label is emptied because binding may already have filled it. The 5700 expected later
        // then proves that the price fill refreshed it.
        lap->lblTDFt->clear();
        TDialogScript s;
        s.ExpectForm(L("TSzamlaArakForm"), [&](TForm* f) {
            auto* d = qobject_cast<TSzamlaArakForm*>(f);
            EXPECT_EQ(d->KalkSQL->FieldByName(L("kod"))->AsInteger(), 7700) << "the quote's calculation";
            d->SpeedButton1Click();
            return TModalResult(mrOk);
        });
        lap->btnSzamlaFeladas->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        // The price is taken over into the edited job bag but not stored, so the Cancel below is
        // enough to get rid of it.
        EXPECT_DOUBLE_EQ(t->Taska->FieldByName(L("ear"))->AsFloat(), 420000) << "the offered price";
        EXPECT_EQ(lap->lblTDFt->text().remove(QChar(u' ')).remove(QChar(0xA0)), L("5700")) << "the fee refreshed";
        t->Taska->Cancel();
        // Quote 78 does not exist. The update bypasses the editor, so its dataset has to be
        // refreshed before the next click. The edit was cancelled first, so nothing pending is in
        // the way.
        Db().Exec("update taska set ajanlat = 78 where szam = 101");
        t->Taska->Refresh();
        TDialogScript s2;
        s2.Expect(L("A kalkuláció nem található!"), L("OK"), TDialogScript::Exact);
        lap->btnSzamlaFeladas->click();
        EXPECT_TRUE(s2.Ok()) << s2.Report().toStdString();
        lap->Kotes(nullptr);
    }
    tvxtest::TInstallationScope ny{500};
    std::unique_ptr<TTaskaszamlaForm, TFormDeleter> lap(CreateForm<TTaskaszamlaForm>(nullptr));
    lap->Kotes(t.get());
    tvxtest::TPdfElonezet elonezet;
    // The costing header is cancelled first and confirmed second. The single preview counted after
    // the loop therefore belongs to the confirmed round.
    for (const TModalResult v : {TModalResult(mrCancel), TModalResult(mrOk)}) {
        TDialogScript s;
        int munka = -1;
        // While the header is open, the editor's work dataset must stand on the job bag's
        // calculation 1011 and not on the quote's 7700.
        s.ExpectForm(L("TKalkForm"), [&](TForm*) {
            munka = t->Munka->FieldByName(L("kod"))->AsInteger();
            return v;
        });
        lap->btnKalklap->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(munka, 1011) << "the job bag's own calculation";
    }
    EXPECT_EQ(elonezet.Futasok.size(), 1) << "printed only after the header was confirmed";
    lap->Kotes(nullptr);
}

// "Összevon" over several codes asks in the merge dialog, preset to the
// heaviest; the chosen code takes the total and the merged lines are marked
// deleted. Cancel leaves every line; one code alone merges without asking.
TEST_F(TaskaszamlaLap, MergingPackagingLinesAsksForTheCodeAmongSeveral)
{
    // The three codes differ, and the heaviest, 12 with 2.5 grams, is not the first line. A preset
    // that simply took the first code would be noticed.
    Db().Exec("insert into partner (code, company) values (5, 'Vevő Kft.');"
              "insert into taska (szam, taskaszam, partner, cim, allapot) values (101, 'T101', 5, 'Címke', 1);"
              "insert into munka (kod, ajanlat, taska, verzio, cim, pld) values (1011, -1, 101, 0, 'Címke', 1000);"
              "insert into taskacsk (tcsk_taska, tcsk_nev, tcsk_anyag, tcsk_gramm) values"
              " (101, 'Borító', '11', 1.5), (101, 'Belív', '12', 2.5), (101, 'Fólia', '31', 1)");
    InvoicingInit::Initialization();
    std::unique_ptr<TTaskaForm, TFormDeleter> t(CreateForm<TTaskaForm>(nullptr));
    t->GetTaska(L("T101"));
    TTaskaszamlaForm* lap = Taskaszamla::Lap();
    lap->Kotes(t.get());
    // Lists the live lines in the order of their keys. Lines marked deleted are left out, so a
    // merge shows as fewer entries.
    const auto elok = [] {
        return Ertek(L("select string_agg(concat_ws(':', tcsk_nev, tcsk_anyag, tcsk_gramm), ',' order by tcsk_kod)"
                       " from taskacsk where tcsk_x_aktiv"));
    };
    lap->tvCSK->Controller()->SelectRecords({0});
    EXPECT_FALSE(lap->btnOsszevon->isEnabled()) << "one line: nothing to merge";
    // Merges all three lines with the given code, where an empty text means leaving the dialog
    // with Cancel. The rows are selected anew each time, since the list may have been reloaded in
    // between.
    const auto osszevon = [lap](const char* Valasztas) {
        lap->tvCSK->Controller()->SelectRecords({0, 1, 2});
        EXPECT_TRUE(lap->btnOsszevon->isEnabled());
        TDialogScript s;
        s.ExpectForm(L("TCSKOsszeForm"), [Valasztas](TForm* f) {
            auto* d = qobject_cast<TCSKOsszeForm*>(f);
            EXPECT_EQ(d->tblKodok->rowCount(), 3);
            // The dialog sorts by weight and shows the grams with a decimal comma, so the first
            // row reads 12 and 2,500.
            EXPECT_EQ(d->tblKodok->item(0, 0)->text() + L(" ") + d->tblKodok->item(0, 1)->text(), L("12 2,500"));
            EXPECT_EQ(d->cbAnyag->currentText(), L("12")) << "the heaviest preset";
            if (!*Valasztas)
                return TModalResult(mrCancel);
            d->cbAnyag->setCurrentText(L(Valasztas));
            return TModalResult(mrOk);
        });
        lap->OsszevonClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    };
    osszevon("");
    EXPECT_EQ(elok(), L("Borító:11:1.500,Belív:12:2.500,Fólia:31:1.000")) << "cancelled: nothing merged";
    // The old lines refused to go: the merged line does not stay either.
    Db().Exec("create function csk_zarolt() returns trigger language plpgsql as"
              " $$ begin raise exception 'zárolt sor'; end $$;"
              "create trigger csk_zarolt before update on taskacsk for each row execute function csk_zarolt()");
    // The trigger refuses updates but not inserts, so the failure comes when the old lines are to
    // be marked deleted. The error must reach the caller instead of being swallowed.
    EXPECT_ANY_THROW(osszevon("31"));
    Db().Exec("drop trigger csk_zarolt on taskacsk; drop function csk_zarolt()");
    // All rows are counted here, inactive ones included. A fourth would be the merged line left
    // behind, so storing it and marking the old ones have to succeed or fail together.
    EXPECT_EQ(Ertek(L("select count(*) from taskacsk")), L("3"));
    EXPECT_EQ(lap->TaskaCSK->RecordCount(), 3) << "the list shows the database";
    osszevon("31");
    // 1.5 + 2.5 + 1 = 5 grams under the chosen code. The name is that of the first of the merged
    // lines.
    EXPECT_EQ(elok(), L("Borító:31:5.000"));
    EXPECT_EQ(Ertek(L("select count(*) from taskacsk where not tcsk_x_aktiv and tcsk_x_del_user = 7")), L("3"));

    Db().Exec("insert into taskacsk (tcsk_taska, tcsk_nev, tcsk_anyag, tcsk_gramm) values (101, 'Címke', '31', 2)");
    // The new row was inserted behind the page's back, so the list is reopened before its rows can
    // be selected.
    TervixQuery::ReopenByParam(lap->TaskaCSK, L("szam"), 101, true);
    lap->tvCSK->Controller()->SelectRecords({0, 1});
    {
        TDialogScript s;  // no dialog expected
        lap->OsszevonClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Both lines have code 31, so there is nothing to choose, and the weights add up to 5 + 2 = 7.
    EXPECT_EQ(elok(), L("Borító:31:7.000"));
    lap->Kotes(nullptr);
}

// The EUR items of the unit-price menu write the price, currency, rate and
// quantity; without a rate they set only the invoicing unit. "Egységárba"
// takes the quoted total in its one currency, and refuses mixed ones.
TEST_F(TaskaszamlaLap, TheEuroPricesAndTheQuotedTotalOntoTheJobBag)
{
    // The job bag starts with price 7, currency Ft, quantity 5 and rate 1, values that the EUR
    // items must replace. The four quoted amounts share one currency, which the part about the
    // total needs.
    Db().Exec("insert into partner (code, company) values (5, 'Vevő Kft.');"
              "insert into vtsz (kod, nev, afa) values ('4911', 'Nyomtatvány', 27) on conflict do nothing;"
              "insert into dev (dev, nev, arfolyam) values ('EUR', 'Euró', 400) on conflict (dev) do update"
              " set arfolyam = 400;"
              "insert into taska (szam, taskaszam, partner, cim, allapot, ear, dev, szamlazni, kimuv, kianyag, kialv,"
              " kiegyeb, tas_kimuvdev, tas_kianyagdev, tas_kialvdev, tas_kiegyebdev, szamlaarfolyam) values"
              " (101, 'T101', 5, 'Katalógus', 1, 7, 'Ft', 5, 100, 200, 30, 4, 'EUR', 'EUR', 'EUR', 'EUR', 1);"
              "insert into munka (kod, ajanlat, taska, verzio, cim, pld, elokeszit, nyomas, anyag) values"
              " (1011, -1, 101, 0, 'Katalógus', 4000, 1000, 5000, 8000)");
    InvoicingInit::Initialization();
    std::unique_ptr<TTaskaForm, TFormDeleter> t(CreateForm<TTaskaForm>(nullptr));
    t->GetTaska(L("T101"));
    TTaskaszamlaForm* lap = Taskaszamla::Lap();
    lap->Kotes(t.get());
    const auto v = [&t] {
        return QStringList{t->Taska->FieldByName(L("ear"))->AsString(), t->Taska->FieldByName(L("dev"))->AsString(),
                           t->Taska->FieldByName(L("szamlaarfolyam"))->AsString(),
                           t->Taska->FieldByName(L("szamlazni"))->AsString(),
                           t->Taska->FieldByName(L("tas_szamlaegyseg"))->AsString()}
            .join(L("|"));
    };
    // The menu takes its rate from this global option. Zero stands for no rate, and choosing the
    // price per thousand then changes just the unit, from its former value to 1000.
    GlobalOpcioTabla()->WriteFloat(L("adm.arfolyam"), 0);
    lap->EgysegarValasztas(3);
    EXPECT_EQ(v(), L("7|Ft|1|5|1000")) << "no rate: only the unit";
    GlobalOpcioTabla()->WriteFloat(L("adm.arfolyam"), 400);
    const double ear = lap->Kalk->FieldByName(L("ear"))->AsFloat();
    const double total = lap->Kalk->FieldByName(L("total"))->AsFloat();
    ASSERT_GT(ear, 0);
    lap->EgysegarValasztas(3);
    // The price of a thousand, rounded to two decimals: ear / 400 * 1000 is multiplied by another
    // 100, rounded and divided by 100. A unit price of 12.5 would give 31.25.
    EXPECT_DOUBLE_EQ(t->Taska->FieldByName(L("ear"))->AsFloat(), std::round(ear / 400 * 100000) / 100);
    // 4000 copies are invoiced as 4 units of 1000.
    EXPECT_TRUE(v().endsWith(L("|EUR|400|4|1000"))) << v().toStdString() << ": per thousand, pld / 1000";
    lap->EgysegarValasztas(4);
    // The total of the calculation in EUR, again with two decimals, as one unit.
    EXPECT_DOUBLE_EQ(t->Taska->FieldByName(L("ear"))->AsFloat(), std::round(total / 400 * 100) / 100);
    EXPECT_TRUE(v().endsWith(L("|EUR|400|1|1"))) << v().toStdString();
    lap->EgysegarValasztas(5);
    EXPECT_TRUE(v().endsWith(L("|EUR|400|1|1"))) << "the rate's line sets nothing";
    // The option is global and is not restored by a scope, so the rate is set back to zero before
    // the test goes on.
    GlobalOpcioTabla()->WriteFloat(L("adm.arfolyam"), 0);
    t->Taska->Cancel();
    lap->Kotes(nullptr);

    // The quoted amounts and their total are the 431 family's.
    tvxtest::TInstallationScope ny{431};
    // The editor is created anew so that it is set up under installation 431. The page was
    // released from the old editor just before, because reset deletes that one.
    t.reset(CreateForm<TTaskaForm>(nullptr));
    t->GetTaska(L("T101"));
    // A page of its own is used instead of the module's, since the page decides on its items when
    // it is created and the other one was not made under 431.
    std::unique_ptr<TTaskaszamlaForm, TFormDeleter> lap431(CreateForm<TTaskaszamlaForm>(nullptr));
    lap431->Kotes(t.get());
    const double ujtotal = t->Taska->FieldByName(L("ujtotal"))->AsFloat();
    ASSERT_GT(ujtotal, 0);
    lap431->EgysegarbaClick();
    EXPECT_DOUBLE_EQ(t->Taska->FieldByName(L("ear"))->AsFloat(), ujtotal);
    EXPECT_EQ(t->Taska->FieldByName(L("dev"))->AsString(), L("EUR"));
    // One of the four currencies now differs, so a common total has no meaning. The price is set
    // to 9 to show that the refusal leaves it alone.
    t->Taska->FieldByName(L("tas_kialvdev"))->SetAsString(L("XYZ"));
    t->Taska->FieldByName(L("ear"))->SetAsFloat(9);
    {
        TDialogScript s;
        s.Expect(L("Külüönböző devizanemek!"), L("OK"), TDialogScript::Exact);
        lap431->EgysegarbaClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_DOUBLE_EQ(t->Taska->FieldByName(L("ear"))->AsFloat(), 9);

    // "Számlára" of the quoted amounts: one line for each positive amount in
    // its currency at the currency table's rate; the VAT follows the tariff.
    EXPECT_FALSE(lap431->gbBontas->isHidden());
    // An amount of zero must not make a line: of the four amounts three lines remain below.
    t->Taska->FieldByName(L("kiegyeb"))->SetAsFloat(0);
    t->Taska->FieldByName(L("vtsz"))->SetAsString(L("4911"));
    lap431->VtszValtozas();
    EXPECT_EQ(t->Taska->FieldByName(L("afa"))->AsFloat(), 27);
    // The material amount is calculated by the editor, so the expected line is built from the
    // field's value and not from a fixed number.
    const double ujanyag = t->Taska->FieldByName(L("ujanyag"))->AsFloat();
    // The currency list is a shared query that may have been opened before this test wrote the EUR
    // rate. Closing and opening it makes it read the 400.
    cxTervixDevCombo::DevQuery()->Close();
    cxTervixDevCombo::DevQuery()->Open();
    lap431->KiSzamlaraClick();
    // Each line has the job bag's quantity, 5, and its own currency. EUR comes with the table's
    // rate of 400, and the made-up currency XYZ, which this test does not enter there, with 1.
    EXPECT_EQ(Ertek(L("select string_agg(concat_ws('|', nev, dev, me, vtsz, afa, db, netto, arfolyam), ','"
                      " order by kod) from szamla where taska = 101")),
              L("T101. Katalógus Művelet|EUR|pld|4911|27.00|5.00|100.0000|400.0000,"
                "T101. Katalógus Papír|EUR|pld|4911|27.00|5.00|%1|400.0000,"
                "T101. Katalógus Alvállalkozó|XYZ|pld|4911|27.00|5.00|30.0000|1.0000")
                  .arg(QString::number(ujanyag, 'f', 4)));
    t->Taska->Cancel();
    lap431->Kotes(nullptr);
}

// "Másik táskából" copies every waiting line of the partner's chosen job
// bag under this one, each into its history; a job bag without lines says
// so. "Statisztika" opens the partner's statistics, "Kapcsolódó" moves the
// editor to the related job bag chosen.
TEST_F(TaskaszamlaLap, LinesFromAnotherJobBagTheStatisticsAndARelatedJobBag)
{
    // Job bag 102 has two waiting lines and 103 has none, both for the same partner. 104 is tied
    // to T101 by the update, which makes it the related one for the last part.
    Db().Exec("insert into partner (code, company) values (5, 'Vevő Kft.'), (6, 'Más Kft.');"
              "insert into taska (szam, taskaszam, partner, cim, allapot, kelt) values"
              " (101, 'T101', 5, 'Katalógus', 1, '2026-06-01'), (102, 'T102', 5, 'Előző', 1, '2026-05-01'),"
              " (103, 'T103', 5, 'Üres', 1, '2026-05-02'), (104, 'T101/1', 5, 'Melléklet', 1, '2026-06-01');"
              "update taska set utan = 4, utannyomas = 'T101' where szam = 104;"
              "insert into munka (kod, ajanlat, taska, verzio, cim, pld) values (1011, -1, 101, 0, 'K', 1000);"
              "insert into szamla (taska, nev, db, netto, vtsz, afa, me) values"
              " (102, 'Grafika', 1, 5000, '4911', 27, 'db'), (102, 'Futár', 2, 4500, '4911', 27, 'alk')");
    InvoicingInit::Initialization();
    std::unique_ptr<TTaskaForm, TFormDeleter> t(CreateForm<TTaskaForm>(nullptr));
    t->GetTaska(L("T101"));
    TTaskaszamlaForm* lap = Taskaszamla::Lap();
    lap->Kotes(t.get());
    // Plays the user in the job-bag search: it checks the partner the search was opened for, moves
    // to the wanted job bag and accepts. A job bag that is not listed fails at Locate.
    const auto valaszt = [](int Szam) {
        return [Szam](TForm* f) {
            auto* k = qobject_cast<TTaskakeresesForm*>(f);
            EXPECT_EQ(k->FPartnerKod, 5) << "the job bags of the same partner";
            EXPECT_TRUE(k->qLista->Locate(L("szam"), Szam)) << Szam;
            return TModalResult(mrOk);
        };
    };
    {
        TDialogScript s;
        // Both clicks are scripted together. The first picks the empty job bag and must end with
        // the message, the second picks 102 and copies without a further dialog.
        s.ExpectForm(L("TTaskakeresesForm"), valaszt(103));
        s.Expect(L("Az előző táskához nem volt számlázandó tétel!"), L("OK"), TDialogScript::Exact);
        s.ExpectForm(L("TTaskakeresesForm"), valaszt(102));
        lap->btnMasikTaskabol->click();
        lap->btnMasikTaskabol->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Ertek(L("select string_agg(concat_ws('|', nev, db, netto, me), ',' order by kod) from szamla"
                      " where taska = 101")),
              L("Grafika|1.00|5000.0000|db,Futár|2.00|4500.0000|alk"));
    // The lines are copied and not moved, so the source still has its two.
    EXPECT_EQ(Ertek(L("select count(*) from szamla where taska = 102")), L("2")) << "the other job bag keeps its own";
    EXPECT_EQ(Ertek(L("select count(*) from tervix_history where tablanev = 'szamla' and masterkod = 101")), L("2"));

    // These two hooks belong to other modules, so the test connects them to the real windows
    // itself. The page reaches the statistics and the related job bags through them.
    QuotesHooks.PartnerStatisztikaMegnyitasProc = [](int Partner) { PartStat::PartnerStatisztikaMegnyitas(Partner); };
    Taska::KapcsolodoTaskaValasztasProc = [](const QString& Taskaszam) {
        QString c = Taskaszam;
        // The function works on a text passed by reference, hence the local copy. An empty result
        // tells the caller that nothing was chosen.
        return altaskak::KapcsolodoTaskak(c, false) ? c : QString();
    };
    {
        TDialogScript s;
        int partner = -1;
        s.ExpectForm(L("TPartStatForm"), [&partner](TForm* f) {
            partner = qobject_cast<TPartStatForm*>(f)->PartnerKod;
            return TModalResult(mrCancel);
        });
        lap->btnStatisztika->click();
        EXPECT_EQ(partner, 5);
        s.ExpectForm(L("TaltaskakForm"), [](TForm* f) {
            auto* a = qobject_cast<TaltaskakForm*>(f);
            EXPECT_TRUE(a->Taskak->Locate(L("taskaszam"), L("T101/1")));
            return TModalResult(mrOk);
        });
        lap->btnKapcsolodo->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The choice moved the editor itself to the other job bag, not just the page bound to it.
    EXPECT_EQ(t->Taska->FieldByName(L("taskaszam"))->AsString(), L("T101/1")) << "the editor shows the related one";
    // The hooks are global, so they are cleared again and later tests do not start with them set.
    QuotesHooks.PartnerStatisztikaMegnyitasProc = nullptr;
    Taska::KapcsolodoTaskaValasztasProc = nullptr;
    lap->Kotes(nullptr);
}

}  // namespace

}  // namespace test_taskaszamla
