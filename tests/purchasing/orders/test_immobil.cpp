// The immobile-stock report and the closing price of articles on the test
// server: the price of each article's last voucher line up to the closing
// day (an outgoing line before an incoming one, then the higher voucher
// number) or its opening value, the stock on that day; the report's
// percentage, minimum, requisition, group and range filters with its
// calculated columns, the closing prices at the security-printing
// installation, and the temporary tables dropped after use.
#include "purchasing/orders/immobil.h"

#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "stock/items/variant/virelcikkarmegallapito.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>

namespace test_immobil {

namespace {

// The five articles take different paths through the price search: 1 has vouchers on the closing
// day and an opening price, 2 and 3 have an opening value and no voucher, 4 has a price type that
// is neither 10 nor 30, and 5 takes its type 30 price from a voucher line. Their codes stay below
// 100, which leaves 100 and up free for the random articles.
class Immobil : public tvxtest::BusinessSuite {
protected:
    // SetUp inserts rows with fixed keys and the tests compare whole results, so rows left from an
    // earlier test would collide with them or appear in the lists.
    tvxtest::TTruncateEachTest FUres{Db(), {"bizfo", "bizal", "mozgas", "cikk", "terhel", "cikkcsoport_mozgas_konyveles",
                                            "dodez_kezdo_halm_arak", "dodez_elszamar_kezdo"}};
    tvxtest::TUserScope FUser{7};

    void SetUp() override
    {
        // Vouchers 11 to 13 share 10 March, one incoming and two outgoing, so the order of the
        // lines decides the price of article 1. Voucher 14 comes after that day and has to be
        // taken back out of the present stock: 100 - 20 = 80. Movement kind 3 has no row in
        // cikkcsoport_mozgas_konyveles, which makes its lines the unmapped ones in the random
        // histories.
        Db().Exec(
            "insert into mozgas (kod, keszletmod, nev, beszerzes) values (1, 1, 'Beszerzés', true), (2, -1, 'Kiadás',"
            " false), (3, 0, 'Átsorolás', false);"
            "insert into cikkcsoport_mozgas_konyveles (mozgas_kod, cikkcsoport, dodez_mod) values (1, 10, 2), (2, 10, 3);"
            "insert into cikk (kod, cikkszam, nev, raktar, minimum, valto, ubear, dodez_ertek_tipus, me, me2) values"
            " (1, '100001', 'Ofszet 80 g', 100, 50, 0.125, 12.5, 10, 'ív', 'kg'),"
            " (2, '100002', 'Karton 250 g', 40, 0, 0.5, 3.333, 30, 'ív', 'kg'),"
            " (3, '100003', 'Öntapadó', 12, 20, 0, 9, 10, 'ív', ''),"
            " (4, '100004', 'Fólia', 5, 0, 0, 1, 0, 'm', ''),"
            " (5, '100005', 'Festék', 7, 0, 1, 2.25, 30, 'kg', 'kg');"
            "insert into dodez_kezdo_halm_arak (cikk_kod, ertek, mennyiseg, rendben) values (2, 3.5, 40, true);"
            "insert into dodez_elszamar_kezdo (cikk_kod, nyito_ear) values (3, 9), (1, 5);"
            "insert into bizfo (kod, szam, datum, mozgas) values (11, 'B0011', '2026-03-10 08:00', 1),"
            " (12, 'B0012', '2026-03-10 09:00', 2), (13, 'B0013', '2026-03-10 17:30', 2),"
            " (14, 'B0014', '2026-04-01 10:00', 1), (15, 'B0015', '2026-02-01 10:00', 1),"
            " (16, 'B0016', '2026-03-05 10:00', 1);"
            "insert into bizal (kod, cikk, mennyiseg, elszamolo_ar, hertek, hmennyiseg) values"
            " (11, 1, 10, 7, null, null), (12, 1, 5, 6, null, null), (13, 1, 3, 6.5, null, null),"
            " (14, 1, 20, 8, null, null), (15, 4, 5, 1, 1, 5), (16, 5, 7, null, 2.25, 7);"
            "insert into terhel (cikk, db, dbok, allapot) values (2, 10, 4, 1), (2, 3, 3, 5)");
    }
    // Temporary tables belong to one database session, so the count must run on Conn(), the
    // connection on which the result table is read. While the session has no temporary schema yet,
    // pg_my_temp_schema() gives 0, the inner select finds nothing and the count is 0.
    static int IdeiglenesTablak()
    {
        return Conn()
            ->QueryValue(QStringLiteral("select count(*) from pg_tables where schemaname = (select nspname from"
                                        " pg_namespace where oid = pg_my_temp_schema())"))
            .toInt();
    }
};

// Article 1 is priced at 6.5 from B0013: the outgoing vouchers come before the incoming B0011 with
// its 7, and B0013 is higher than B0012. Its opening price of 5 is passed over because a voucher
// line exists, and its value is 80 × 6.5 = 520. Articles 2 and 3 have no voucher and fall back to
// 3.5 × 40 = 140 and 9 × 12 = 108.
TEST_F(Immobil, TheClosingPriceIsTheDaysFirstLineElseTheOpeningValue)
{
    // The session may already own temporary tables, so later counts are compared with this
    // starting value and not with zero.
    const int elotte = IdeiglenesTablak();
    QString tabla;
    QStringList lepesek;
    const QStringList kodok = {"1", "2", "3", "4", "5"};
    // tabla is filled by the call with the name of the result table. The caller owns that table
    // from then on and has to pass the name to Eredmeny_Tabla_Torlese.
    Virel_Cikk_Ar_Megallapito::Napi_Zaro_Ar_Megallapitas(
        QString(), QString(), nullptr, tabla, &kodok, [&](const QString& s, bool) { lepesek << s; }, QDate(2026, 3, 10));
    ASSERT_FALSE(tabla.isEmpty());
    // concat_ws leaves out nulls, so a row can have fewer than eight parts. Article 4 has neither
    // source, price nor quantity, and its "4|?|0|B0015|5" reads as code, type name, total 0,
    // voucher number and stock 5.
    EXPECT_EQ(Conn()
                  ->QueryValue(QStringLiteral("select string_agg(concat_ws('|', vcam_cikk_kod, vcam_dodez_ertek_tipus_nev,"
                                              " vcam_ar_forrasa, vcam_tetel_ar, vcam_tetel_mennyiseg, vcam_tetel_osszar,"
                                              " vcam_bizfo_szam, vcam_aznapi_keszlet), ' ; ' order by vcam_cikk_kod) from ")
                               + tabla)
                  .toString(),
              QStringLiteral("1|ELSZ|biz. tétel|6.5|80|520|B0013|80 ; 2|ÁTL|átl. nyitó|3.5|40|140|40 ; "
                             "3|ELSZ|elsz. nyitó|9|12|108|12 ; 4|?|0|B0015|5 ; 5|ÁTL|biz. tétel|2.25|7|15.75|B0016|7"));
    EXPECT_EQ(lepesek.mid(0, 3), (QStringList{QString(), QStringLiteral("Eljárás kezdete."),
                                              QStringLiteral("A cikkek mennyiségi változásai a mosthoz képest.")}));
    EXPECT_TRUE(lepesek.contains(QStringLiteral("Cikk feldolgozása: 5./5")));
    // Only the result is left, until the caller drops it.
    EXPECT_EQ(IdeiglenesTablak(), elotte + 1);
    Virel_Cikk_Ar_Megallapito::Eredmeny_Tabla_Torlese(tabla);
    EXPECT_EQ(IdeiglenesTablak(), elotte);

    // An article number that does not start with a group number stops the run.
    Db().Exec("update cikk set cikkszam = 'XY0004' where kod = 4");
    // Starting from an empty name makes the isEmpty check below speak for this run and not for the
    // first one.
    tabla.clear();
    // section keeps the first three pieces between line feeds, which is why the expected text ends
    // in a lone carriage return. The error detail that follows is left out of the comparison.
    EXPECT_EQ(tvxtest::RaisedMessage([&] {
                  Virel_Cikk_Ar_Megallapito::Napi_Zaro_Ar_Megallapitas(QString(), QString(), nullptr, tabla, &kodok,
                                                                        nullptr, QDate(2026, 3, 10));
              }).value_or(QString()).section(u'\n', 0, 2),
              QStringLiteral("Cikk ár megállapítási hiba történt.\r\nFunkció: Cikk utolsó bizonylat tételek keresése.\r\n"
                             "Hibaüzenet:\r"));
    EXPECT_TRUE(tabla.isEmpty());
    // A failed run hands back no name, so the caller could not clean up after it; the run has to
    // drop its working tables itself.
    EXPECT_EQ(IdeiglenesTablak(), elotte);
    // The column description is looked up by index, and an index outside its range raises an error
    // instead of leaving the output arguments unset.
    EXPECT_EQ(tvxtest::RaisedMessage([] {
                  QString n, f;
                  int sz = 0;
                  Virel_Cikk_Ar_Megallapito::Eredmeny_Oszlop_Leiro(13, n, f, sz);
              }),
              QStringLiteral("Érvénytelen leíró index!"));
    EXPECT_EQ(Virel_Cikk_Ar_Megallapito::Eredmeny_Oszlop_Nev(0), QStringLiteral("vcam_cikk_kod"));
}

// The closing prices picked for batches of articles equal the first line of
// each article alone, over random histories: articles without movement,
// with and without opening values, of type 10, 30 and neither, outgoing,
// incoming and unmapped lines on one day, ties on the voucher number, and
// more articles than one batch.
TEST_F(Immobil, BatchedClosingPricesEqualEachArticlesOwnFirstLine)
{
    // The fixed seed gives the same histories on each run. All draws come from this one generator,
    // so adding, removing or moving a draw changes everything generated after it, including how
    // many articles reach the two minimum counts checked further down.
    std::mt19937 r(11918);
    QStringList sql, kodok;
    int bizfo = 100, bizal = 0;
    // Ninety articles, 100 to 189. The article numbers run from 10100 to 10189 and so begin with
    // group 10, the group for which SetUp maps the movement kinds.
    for (int c = 100; c < 190; ++c) {
        kodok << QString::number(c);
        sql << QStringLiteral("insert into cikk (kod, cikkszam, nev, raktar, dodez_ertek_tipus) values"
                              " (%1, '10%1', 'C', %2, %3)")
                   .arg(c)
                   .arg(r() % 200)
                   .arg(std::array{10, 30, 0}[r() % 3]);
        // The opening values are drawn without regard to the article's type, so some articles of
        // type 10 or 30 have no opening row of their own kind and end with a null price when they
        // also lack a voucher.
        if (r() % 2)
            sql << QStringLiteral("insert into dodez_elszamar_kezdo (cikk_kod, nyito_ear) values (%1, %2)").arg(c).arg(r() % 9);
        // About one opening row in four is not marked rendben. The comparison query joins only the
        // marked ones, so an unmarked row must count as if it were absent.
        if (r() % 2)
            sql << QStringLiteral("insert into dodez_kezdo_halm_arak (cikk_kod, ertek, mennyiseg, rendben) values"
                                  " (%1, %2, %3, %4)")
                       .arg(c)
                       .arg(r() % 9)
                       .arg(r() % 50)
                       .arg(QLatin1String(r() % 4 ? "true" : "false"));
        // Zero to five vouchers for an article. Zero leaves it to its opening value, and so do
        // vouchers that all fall on 11 March, the day after closing.
        for (int v = int(r() % 6); v > 0; --v) {
            ++bizfo;
            // Three days around the closing day 2026-03-10, a voucher number shared by two in three.
            sql << QStringLiteral("insert into bizfo (kod, szam, datum, mozgas) values (%1, 'S%2', '2026-03-%3 %4:00', %5)")
                       .arg(bizfo)
                       .arg(r() % 3 ? QString::number(r() % 4) : QString::number(bizfo))
                       .arg(9 + int(r() % 3))
                       .arg(8 + int(r() % 10))
                       .arg(1 + int(r() % 3));
            // One or two lines per voucher, with rising ids, so that two lines of the same voucher
            // are told apart by the higher id. About one price in five is null; such a line still
            // wins its place and gives a null price, not the opening one. Quarters and eighths are
            // exact in binary, which keeps rounding out of the text comparison.
            for (int l = 1 + int(r() % 2); l > 0; --l)
                sql << QStringLiteral("insert into bizal (kod, cikk, id, mennyiseg, elszamolo_ar, hertek, hmennyiseg)"
                                      " values (%1, %2, %3, %4, %5, %6, %7)")
                           .arg(bizfo)
                           .arg(c)
                           .arg(++bizal + 1000)
                           .arg(1 + r() % 9)
                           .arg(r() % 5 ? QString::number(r() % 90 / 4.0) : QStringLiteral("null"))
                           .arg(r() % 5 ? QString::number(r() % 70 / 8.0) : QStringLiteral("null"))
                           .arg(r() % 30);
        }
    }
    Db().Exec(sql.join(u';'));
    QString tabla;
    QStringList lepesek;
    Virel_Cikk_Ar_Megallapito::Napi_Zaro_Ar_Megallapitas(
        QString(), QString(), nullptr, tabla, &kodok, [&](const QString& s, bool) { lepesek << s; }, QDate(2026, 3, 10));
    ASSERT_FALSE(tabla.isEmpty());
    // Both sides are put through this one wrapper, which turns a whole result into a single string
    // in article order. The inner select has to supply exactly these column names.
    const QString sor = QStringLiteral(
        "select string_agg(concat_ws('|', k, forras, ar, menny, osszar, szam, kod, id), ' ; ' order by k) from (%1) x");
    const QString kapott = Conn()
                               ->QueryValue(sor.arg(QStringLiteral(
                                                "select vcam_cikk_kod k, vcam_ar_forrasa forras, vcam_tetel_ar ar,"
                                                " vcam_tetel_mennyiseg menny, vcam_tetel_osszar osszar, vcam_bizfo_szam"
                                                " szam, vcam_bizfo_kod kod, vcam_bizal_id id from ")
                                            + tabla))
                               .toString();
    // Each article alone: its last voucher day up to the closing day, the
    // first line of that day in the order of the outgoing, unmapped and
    // incoming lines, unmapped ones last, then the higher voucher number and line.
    const QString egyenkent = QStringLiteral(
        "select c.kod k, case when c.dodez_ertek_tipus in (10, 30) then case when l.id is not null then 'biz. tétel'"
        " when c.dodez_ertek_tipus = 10 then 'elsz. nyitó' else 'átl. nyitó' end end forras,"
        " case c.dodez_ertek_tipus when 10 then case when l.id is not null then l.elszamolo_ar else e.nyito_ear end"
        " when 30 then case when l.id is not null then l.hertek else h.ertek end end::float8 ar,"
        " case c.dodez_ertek_tipus when 10 then c.raktar - coalesce((select sum(case when m.keszletmod < 0 then"
        " -a.mennyiseg when m.keszletmod > 0 then a.mennyiseg else 0 end) from bizal a join bizfo f on f.kod = a.kod"
        " join mozgas m on m.kod = f.mozgas where a.cikk = c.kod and f.datum >= '2026-03-11' and f.datum <"
        " current_date + 1), 0) when 30 then case when l.id is not null then l.hmennyiseg else h.mennyiseg end"
        " end::float8 menny, null::float8 osszar, l.szam, l.bizfo_kod kod, l.id"
        " from cikk c left join dodez_elszamar_kezdo e on e.cikk_kod = c.kod"
        " left join dodez_kezdo_halm_arak h on h.cikk_kod = c.kod and h.rendben"
        " left join lateral (select a.*, f.szam, f.kod bizfo_kod from bizal a join bizfo f on f.kod = a.kod"
        " left join cikkcsoport_mozgas_konyveles cmk on cmk.mozgas_kod = f.mozgas and cmk.cikkcsoport = 10"
        " where a.cikk = c.kod and f.datum::date = (select max(f2.datum)::date from bizal a2 join bizfo f2 on"
        " f2.kod = a2.kod where a2.cikk = c.kod and f2.datum >= '2013-01-01' and f2.datum < '2026-03-11')"
        " order by case when cmk.mozgas_kod is null then null when cmk.dodez_mod = 2 then 1 when cmk.dodez_mod = 3"
        " then -1 else 0 end asc nulls last,"
        " f.szam desc, a.id desc limit 1) l on true where c.kod >= 100");
    // The total is worked out here because the inner query leaves osszar null. A missing price or
    // quantity counts as 0, so an article of neither type has the total 0, as article 4 does in
    // the first test. For type 10 the quantity is the present stock less the movements since 11
    // March; for type 30 it comes from the line or the opening row.
    const QString vart =
        Conn()
            ->QueryValue(sor.arg(QStringLiteral("select k, forras, ar, menny, coalesce(menny, 0) * coalesce(ar, 0) osszar,"
                                                " szam, kod, id from (") +
                                 egyenkent + QStringLiteral(") y")))
            .toString();
    EXPECT_EQ(kapott, vart);
    // Two equal strings would prove little if the data hardly touched one of the sources, so both
    // voucher prices and opening prices must occur in some number.
    EXPECT_GT(kapott.count(QStringLiteral("biz. tétel")), 20);
    EXPECT_GT(kapott.count(QStringLiteral("nyitó")), 5);
    // The progress text of every article, shown at every 25th.
    for (int i = 1; i <= 90; ++i)
        EXPECT_TRUE(lepesek.contains(QStringLiteral("Cikk feldolgozása: %1./90").arg(i))) << i;
    Virel_Cikk_Ar_Megallapito::Eredmeny_Tabla_Torlese(tabla);

    // A few of many articles: their own lines are read, the same prices.
    Db().Exec(QStringLiteral("analyze cikk"));
    // Eighteen codes, 100, 105 and so on up to 185, the same set that "c.kod % 5 = 0" picks in the
    // comparison query. That condition can simply be appended because the query ends in its where
    // clause.
    QStringList nehany;
    for (int c = 100; c < 190; c += 5)
        nehany << QString::number(c);
    Virel_Cikk_Ar_Megallapito::Napi_Zaro_Ar_Megallapitas(QString(), QString(), nullptr, tabla, &nehany, nullptr,
                                                         QDate(2026, 3, 10));
    ASSERT_FALSE(tabla.isEmpty());
    EXPECT_EQ(Conn()
                  ->QueryValue(sor.arg(QStringLiteral("select vcam_cikk_kod k, vcam_ar_forrasa forras, vcam_tetel_ar ar,"
                                                      " vcam_tetel_mennyiseg menny, vcam_tetel_osszar osszar,"
                                                      " vcam_bizfo_szam szam, vcam_bizfo_kod kod, vcam_bizal_id id from ")
                                       + tabla))
                  .toString(),
              Conn()
                  ->QueryValue(sor.arg(QStringLiteral("select k, forras, ar, menny, coalesce(menny, 0) * coalesce(ar, 0)"
                                                      " osszar, szam, kod, id from (")
                                       + egyenkent + QStringLiteral(" and c.kod % 5 = 0) y")))
                  .toString());
    Virel_Cikk_Ar_Megallapito::Eredmeny_Tabla_Torlese(tabla);
}

// The expected lists follow from the quantities moved. Article 1 moved 10 + 5 + 3 + 20 = 38 of 100
// and article 5 moved 7 of 7, while 2 and 3 have no voucher. Article 4 counts as unmoved because
// its February voucher lies before the period.
TEST_F(Immobil, TheReportListsTheArticlesThatHardlyMoved)
{
    std::unique_ptr<TImmobilForm, TFormDeleter> f(CreateForm<TImmobilForm>(nullptr));
    // The form's own date is fixed, so the period looked at does not shift with the day on which
    // the test runs.
    f->FMa = QDate(2026, 3, 31);
    EXPECT_EQ(f->clbMozgasnemek->count(), 2);
    EXPECT_EQ(f->clbMozgasnemek->item(0)->text(), QStringLiteral("[+] Beszerzés"));
    // Runs the report with the present settings and returns the last digit of each article number
    // in list order, so 100003 appears as 3.
    const auto Lista = [&] {
        f->btnStartClick();
        QStringList r;
        for (f->Lista->First(); !f->Lista->Eof(); f->Lista->Next())
            r << f->Lista->FieldByName(QStringLiteral("cikkszam"))->AsString().right(1);
        return r.join(u',');
    };
    // The cases build on each other: each one changes a few controls and inherits the rest, so
    // they cannot be reordered or run alone. The minimum case fits the quantity moved being held
    // against the minimum: 38 is under 50 for article 1, 0 against 0 still lists 2 and 4, and 7
    // against 0 drops 5.
    const struct {
        const char* Nev;
        std::function<void()> Beallitas;
        const char* Cikkek;
    } Esetek[] = {
        {"0 %: only the unmoved", [&] { f->eSzazalek->SetText(QStringLiteral("0")); }, "2,3,4"},
        {"40 %: 38 of 100 moved", [&] { f->eSzazalek->SetText(QStringLiteral("40")); }, "1,2,3,4"},
        {"below the minimum", [&] { f->rbMinimum->setChecked(true); }, "1,2,3,4"},
        {"requisitions only",
         [&] {
             f->rbSzazalek->setChecked(true);
             f->eSzazalek->SetText(QStringLiteral("0"));
             f->cbTerheles->SetItemIndex(1);
         },
         "2"},
        {"no requisitions: no row has one", [&] { f->cbTerheles->SetItemIndex(2); }, ""},
        {"a range", [&] {
             // Takes back the requisition filter of the case before. The 0 % limit is still in
             // force, which is why article 5 is missing although it lies in the range.
             f->cbTerheles->SetItemIndex(0);
             f->chbTartomany->setChecked(true);
             f->eTartomany->SetText(QStringLiteral("100003-100005"));
         },
         "3,4"},
        {"no movement kind: every article with stock",
         [&] {
             // With no kind ticked no movement counts, so articles 1 and 5 pass the 0 % limit too.
             f->chbTartomany->setChecked(false);
             for (int i = 0; i < f->clbMozgasnemek->count(); ++i)
                 f->clbMozgasnemek->item(i)->setCheckState(Qt::Unchecked);
         },
         "1,2,3,4,5"},
    };
    for (const auto& e : Esetek) {
        SCOPED_TRACE(e.Nev);
        e.Beallitas();
        EXPECT_EQ(Lista(), QString::fromLatin1(e.Cikkek));
    }
    // The list still holds the rows of the last case, which include article 2.
    ASSERT_TRUE(f->Lista->Locate(QStringLiteral("kod"), 2, {}));
    // Stock times valto: 40 × 0.5 = 20.
    EXPECT_EQ(f->Lista->FieldByName(QStringLiteral("kg"))->AsFloat(), 20);
    EXPECT_EQ(f->Lista->FieldByName(QStringLiteral("ertek"))->AsFloat(), 133);   // 40 × 3.333 truncated
    // The open part of the requisitions: 10 - 4 = 6. The second row is fully served, 3 - 3 = 0,
    // and adds nothing.
    EXPECT_EQ(f->Lista->FieldByName(QStringLiteral("terhel_db"))->AsFloat(), 6);
    EXPECT_FALSE(f->Lista->FindField(QStringLiteral("vcam_ar_forrasa")));

    f->eNapja->SetText(QStringLiteral("harminc"));
    EXPECT_EQ(tvxtest::RaisedMessage([&] { f->btnStartClick(); }),
              QStringLiteral("\"harminc\" nem érvényes egész szám!"));
    // The form is destroyed before the count, since its temporary tables have to be gone once it
    // is closed. The name pattern keeps other temporary tables of the session out of the count.
    f.reset();
    EXPECT_EQ(Conn()
                  ->QueryValue(QStringLiteral("select count(*) from pg_tables where schemaname = (select nspname from"
                                              " pg_namespace where oid = pg_my_temp_schema()) and tablename like 'immo%'"))
                  .toInt(),
              0);
}

TEST_F(Immobil, TheSecurityPrintingInstallationSeesTheClosingPrices)
{
    // Declared before the form, so the installation number is in force when the form is created
    // and until after it is destroyed.
    tvxtest::TInstallationScope nyomda{251};
    std::unique_ptr<TImmobilForm, TFormDeleter> f(CreateForm<TImmobilForm>(nullptr));
    f->FMa = QDate(2026, 3, 11);
    // With 0 days the period starts at FMa, 11 March, and the closing day is the day before it.
    f->eNapja->SetText(QStringLiteral("0"));
    // Article 1 moved at most 38 of its 100, so a limit of 100 % keeps it in the list.
    f->eSzazalek->SetText(QStringLiteral("100"));
    f->btnStartClick();
    ASSERT_TRUE(f->Lista->Locate(QStringLiteral("kod"), 1, {}));
    // Closing day 10 March: its last outgoing line.
    EXPECT_EQ(f->Lista->FieldByName(QStringLiteral("vcam_ar_forrasa"))->AsString(), QStringLiteral("biz. tétel"));
    EXPECT_EQ(f->Lista->FieldByName(QStringLiteral("vcam_tetel_ar"))->AsFloat(), 6.5);
    EXPECT_EQ(f->Lista->FieldByName(QStringLiteral("vcam_tetel_ar"))->DisplayLabel(), QStringLiteral("Tétel eár"));
    // The line id is part of the result but is kept out of the user's sight.
    EXPECT_FALSE(f->Lista->FieldByName(QStringLiteral("vcam_bizal_id"))->Visible());
    EXPECT_TRUE(f->tvLista->FindItemByName(QStringLiteral("col_vcam_tetel_osszar")));
    EXPECT_EQ(f->lblStatusz->text(), QString());
}

}  // namespace

}  // namespace test_immobil
