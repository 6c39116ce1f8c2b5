// The customer-variant stock helpers on the test server: the serial
// continuity check over a unit list, the serial display, the article-group
// and movement check, the line prices, the customer-order refusal of a
// unit, the price query parts run as one query, and the filters.

#include "stock/documents/dmvirel.h"
#include "platform/db/datasource.h"
#include "platform/db/pgquery.h"
#include "platform/grid/cxgrid.h"

#include "framework/kxcdstools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>
#include "platform/core/utf8.h"

namespace test_stock_dmvirel {

namespace {

using tvxtest::RaisedMessage;

// One row for Egysegek: an article code and the two ends of a serial range. An empty end is left
// null in the data set, which is how a package without serial numbers is described. The tests fill
// it by position, so the order of the members matters.
struct TSor {
    int Cikk;
    std::optional<qint64> Tol, Ig;
};

// A unit list as the customer-variant editors hold it.
std::unique_ptr<TKXClientDataSet> Egysegek(const std::vector<TSor>& Sorok)
{
    // The columns come from FieldDefs, so all three have to be defined before CreateDataSet.
    auto ds = std::make_unique<TKXClientDataSet>();
    ds->FieldDefs().Add(L("cikk_kod"), ftInteger);
    ds->FieldDefs().Add(L("sorsz_tol"), ftLargeint);
    ds->FieldDefs().Add(L("sorsz_ig"), ftLargeint);
    ds->CreateDataSet();
    for (const TSor& s : Sorok) {
        ds->Append();
        ds->FieldByName(L("cikk_kod"))->SetAsInteger(s.Cikk);
        if (s.Tol)
            ds->FieldByName(L("sorsz_tol"))->SetAsLargeInt(*s.Tol);
        if (s.Ig)
            ds->FieldByName(L("sorsz_ig"))->SetAsLargeInt(*s.Ig);
        ds->Post();
    }
    // Appending leaves the cursor on the last row. The display test reads the first row without
    // moving, so the list is handed over rewound.
    ds->First();
    return ds;
}

class DmVirel : public tvxtest::BusinessSuite {};

// Table-driven: the check returns its message, and an empty string means the list is accepted.
// Article 1 is checked in every case, so rows of article 2 are there to be ignored.
TEST_F(DmVirel, SerialContinuity)
{
    struct TEset {
        const char* Nev;
        std::vector<TSor> Sorok;
        const char* Hiba;
    };
    const std::optional<qint64> n;
    // In the gap case the ranges 1-100 and 101-200 join, so the next start should be 201. The
    // following range is 250-300, and the message pairs 201 with its end, 300, not with its start.
    // A row with both ends null beside a numbered row is reported as mixed, while a row with just
    // one end null is reported as a missing number.
    const std::vector<TEset> esetek{
        {"gap names the expected start and the end of the range after it",
         {{1, 1, 100}, {1, 101, 200}, {1, 250, 300}}, "Nem folytonos tartomány: 201 <> 300"},
        {"out of order ranges are sorted", {{1, 101, 200}, {1, 1, 100}}, ""},
        {"other articles do not count", {{1, 1, 100}, {2, 500, 600}, {1, 101, 200}}, ""},
        {"numbered and unnumbered", {{1, 1, 100}, {1, n, n}},
         "Érvénytelen adat - sorszámozott és sorszámozatlan csomagok szerepelnek a táblában!"},
        {"only unnumbered", {{1, n, n}, {1, n, n}}, ""},
        {"one end missing", {{1, 1, 100}, {1, 101, n}}, "Hiányzó kezdő v. befejező sorszámok!"},
        {"no row of the article", {{2, 1, 5}}, ""},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        auto ds = Egysegek(e.Sorok);
        ds->Next();
        ds->First();
        EXPECT_EQ(dmVirel::dmVirel_Peldany()->SorszamFolytonossag_Ellenorzes_2(ds.get(), L("cikk_kod"), 1), L(e.Hiba));
        // The check is given the caller's own data set, so a scan that moved its cursor would show
        // here. RecNo counts from 1.
        EXPECT_EQ(ds->RecNo(), 1) << "left on its first row";
    }
}

TEST_F(DmVirel, SerialDisplayUsesTheArticlesLength)
{
    // The two articles differ in serial length: 8 digits for 801 and 0 for 802, which turns the
    // padding off.
    Db().Exec(L("insert into cikk (kod, cikkszam, nev, sorszam_hossz) values (801, '11-1', 'Jegy', 8), (802, '11-2', 'x', 0)"));
    auto ds = Egysegek({{801, 123, 1234567}, {802, 5, 6}});
    Tdm_Virel* dm = dmVirel::dmVirel_Peldany();
    QString t;
    // 123 is padded to eight digits, 00000123, and grouped in threes from the right, giving 00 000
    // 123. With the last argument false, the same field gives its plain digits.
    dm->OnSorszamGetText(ds->FieldByName(L("sorsz_tol")), t, true);
    EXPECT_EQ(t, L("00 000 123"));
    dm->OnSorszamGetText(ds->FieldByName(L("sorsz_ig")), t, true);
    EXPECT_EQ(t, L("01 234 567"));
    dm->OnSorszamGetText(ds->FieldByName(L("sorsz_tol")), t, false);
    EXPECT_EQ(t, L("123"));
    // The handler is given just the field, so the article has to come from the row the data set
    // stands on. Moving to the row of 802 changes the format.
    ds->Next();
    dm->OnSorszamGetText(ds->FieldByName(L("sorsz_tol")), t, true);
    EXPECT_EQ(t, L("5")) << "no serial length: the raw value";
}

TEST_F(DmVirel, UnitEditorStartsWithOneNewRow)
{
    Db().Exec(L("insert into cikk (kod, cikkszam, nev, sorszam_hossz) values (803, '11-3', 'Jegy', 6)"));
    TTervixQuery* q = nullptr;
    // The pointer is passed by reference and filled by the helper, so it is checked before use.
    dmVirel::dmVirel_Peldany()->Virtualis_Egyseg_Szerkeszto_Krealasa(q);
    ASSERT_NE(q, nullptr);
    // The query arrives with a new row already open, which is why the fields below are set without
    // an Append and then posted.
    EXPECT_EQ(q->State(), dsInsert);
    EXPECT_DOUBLE_EQ(q->FieldByName(L("egysegar"))->AsFloat(), 0);
    q->FieldByName(L("kod"))->SetAsInteger(1);
    q->FieldByName(L("cikk_kod"))->SetAsInteger(803);
    q->FieldByName(L("sorsz_tol"))->SetAsLargeInt(42);
    q->Post();
    // The display text follows the article entered in the same row: 803 has length 6, so 42
    // becomes 000042 and is shown as 000 042.
    EXPECT_EQ(q->FieldByName(L("sorsz_tol"))->DisplayText(), L("000 042"));
    EXPECT_EQ(Db().QueryValue(L("select count(*) from cikk_egyseg")), L("0")) << "the editor writes no unit";
}

TEST_F(DmVirel, ArticleGroupAndMovement)
{
    // The group is the part of the article number before the dash: 12-77 belongs to group 12,
    // while AB-1 yields no valid group. For group 12 the row with dodez_mod 5 refuses movement 7
    // and the row with 2 allows movement 8.
    Db().Exec(L("insert into cikkcsoport_mozgas_konyveles (mozgas_kod, cikkcsoport, dodez_mod) values (7, 12, 5), (8, 12, 2)"));
    QString hiba;
    EXPECT_FALSE(dmVirel::Cikkcsoport_Mozgas_Ellenorzes(L("AB-1"), 7, false, hiba));
    EXPECT_EQ(hiba, L("Érvénytelen cikkcsoport (Cikkszám: \"AB-1\")!"));
    EXPECT_FALSE(dmVirel::Cikkcsoport_Mozgas_Ellenorzes(L("12-77"), 7, false, hiba));
    EXPECT_EQ(hiba, L("Az adott cikkcsoport (Cikkszám: \"12-77\") ezzel a mozgással nem feladható!"));
    EXPECT_TRUE(dmVirel::Cikkcsoport_Mozgas_Ellenorzes(L("12-77"), 8, false, hiba));
    EXPECT_TRUE(dmVirel::Cikkcsoport_Mozgas_Ellenorzes(L("13-01"), 7, false, hiba)) << "no posting row";
    // The second call left a refusal text in this variable. It is empty after the accepted calls,
    // so a success does not leave an old message behind.
    EXPECT_EQ(hiba, QString());
}

TEST_F(DmVirel, LinePricesAndRefusals)
{
    // 811 and 812 carry the same two prices, 5 and 9, and differ in dodez_ertek_tipus, so the
    // result shows which source was chosen.
    Db().Exec(L("insert into cikk (kod, cikkszam, nev, ubear, elszamar, dodez_ertek_tipus, tiltott) values"
                " (811, '12-1', 'Elszámolóáras', 5, 9, 10, false), (812, '12-2', 'Átlagáras', 5, 9, 30, false),"
                " (813, '12-3', 'Tiltott', 1, 1, 30, true)"));
    std::unique_ptr<TTervixQuery> cikk(CreateTervixQuery(nullptr, L("select * from cikk where kod = :kod")));
    // The price helper reads the article from the query's current row. The query is closed first
    // because a new parameter value takes effect at the next Open.
    auto nyit = [&](int kod) {
        cikk->Close();
        cikk->ParamByName(L("kod"))->SetAsInteger(kod);
        cikk->Open();
    };
    TKXClientDataSet tetelek;
    tetelek.FieldDefs().Add(L("CIKK"), ftInteger);
    tetelek.FieldDefs().Add(L("ERTEK"), ftFloat);
    tetelek.CreateDataSet();
    // The line of article 900 comes first so that taking the first row without matching the
    // article would give 1. The two lines of 812 have different values, so the first match can be
    // told from the last.
    for (auto [c, e] : {std::pair{900, 1.0}, std::pair{812, 7.5}, std::pair{812, 8.0}}) {
        tetelek.Append();
        tetelek.FieldByName(L("CIKK"))->SetAsInteger(c);
        tetelek.FieldByName(L("ERTEK"))->SetAsFloat(e);
        tetelek.Post();
    }
    double ar = 0;
    nyit(811);
    dmVirel::Tetel_Cikk_Ellenorzes_Es_Ar(8, cikk.get(), &tetelek, ar);
    EXPECT_DOUBLE_EQ(ar, 9) << "settlement-price article: its settlement price";
    nyit(812);
    dmVirel::Tetel_Cikk_Ellenorzes_Es_Ar(8, cikk.get(), &tetelek, ar);
    EXPECT_DOUBLE_EQ(ar, 7.5) << "the first line of the article";
    dmVirel::Tetel_Cikk_Ellenorzes_Es_Ar(8, cikk.get(), nullptr, ar);
    EXPECT_DOUBLE_EQ(ar, 5) << "no lines: the last purchase price";
    nyit(813);
    EXPECT_EQ(RaisedMessage([&] { dmVirel::Tetel_Cikk_Ellenorzes_Es_Ar(8, cikk.get(), nullptr, ar); }),
              L("Az adott cikk tiltott, így nem használható a bizonylatokban!"));
    EXPECT_EQ(RaisedMessage([] { dmVirel::Cikk_Ar_Tipus(999); }), L("Az adott cikk (kód: 999) nem található!"));
}

TEST_F(DmVirel, UnitOfAnActiveCustomerOrderIsRefused)
{
    // Each unit varies one condition: 31 has an active line on a live job bag, 32 an active line
    // on a reversed one, 33 an inactive line on a live one. Only the first combination blocks the
    // unit.
    Db().Exec(L("insert into taska (szam, taskaszam, cim, storno) values (61, 'T-61', 'Jegyek', false),"
                " (62, 'T-62', 'Stornó', true);"
                "insert into cikk (kod, cikkszam, nev) values (821, '12-9', 'Jegy');"
                "insert into cikk_egyseg (kod, cikk_kod, mennyiseg) values (31, 821, 10), (32, 821, 10), (33, 821, 10);"
                "insert into vrtetel (taska, csomag, aktiv) values (61, 31, true), (62, 32, true), (61, 33, false)"));
    EXPECT_EQ(RaisedMessage([] { dmVirel::Egyseg_Vevoi_Rendeles_Ellenorzes(31); }),
              L("Az adott csomaghoz (kód: 31) már tartozik vevői rendelés (\"T-61\"), így nem használható!"));
    EXPECT_EQ(RaisedMessage([] { dmVirel::Egyseg_Vevoi_Rendeles_Ellenorzes(32); }), std::nullopt) << "reversed job bag";
    EXPECT_EQ(RaisedMessage([] { dmVirel::Egyseg_Vevoi_Rendeles_Ellenorzes(33); }), std::nullopt) << "inactive line";
    QString sql;
    dmVirel::Vevoi_Rendeles_Tetel_SQL(1, sql);
    // The generated text is used as a subquery, so it has to be a complete select that exposes
    // ce_kod. It lists the units the check above accepts, and 31 is absent.
    EXPECT_EQ(Db().QueryValue(L("select string_agg(ce_kod::text, ',' order by ce_kod) from (") + sql + L(") x")),
              L("32,33"));
}

// The three parts make one valued query: settlement-price lines without a
// price of their own take the article's, average-price lines the latest
// accumulated price.
TEST_F(DmVirel, PriceQueryPartsRunAsOneQuery)
{
    // Article 831 has type 10 and no price on its line, so it takes elszamar, 4. Article 832 has
    // type 30: voucher 41 holds 6.5 in hertek, which is used as it stands and not divided by the 5
    // in hmennyiseg. Voucher 42, a month later, has zeros there and falls back to the same 6.5.
    Db().Exec(L("insert into mozgas (kod, nev, keszletmod) values (21, 'Bevét', 1), (22, 'Kiadás', -1);"
                "insert into cikk (kod, cikkszam, nev, elszamar, dodez_ertek_tipus) values"
                " (831, '12-5', 'E', 4, 10), (832, '12-6', 'A', 0, 30);"
                "insert into bizfo (kod, szam, mozgas, datum) values (41, 'B1', 21, '2026-01-01'), (42, 'K1', 22, '2026-02-01');"
                "insert into bizal (kod, cikk, mennyiseg, ertek, hmennyiseg, hertek, elszamolo_ar) values"
                " (41, 831, 1, 3, 1, 0, 0), (41, 832, 1, 3, 5, 6.5, 0), (42, 832, 1, 2, 0, 0, 0)"));
    QString cte, mezok, from;
    // The caller supplies the word with, the select and its own columns. The from part has to
    // bring in bizal and cikk under those names, since the added column and the ordering refer to
    // them.
    dmVirel::Bizonylat_Ar_SQL_Reszek(L("select distinct cikk from bizal where kod = 42 or kod = 41"), cte, mezok, from);
    const QString sql = L("with ") + cte + L(" select bizal.kod as bk, ") + mezok + from
                        + L(" order by bizal.kod, cikk.kod");
    EXPECT_EQ(Db().QueryValue(L("select string_agg(bk || ':' || cikkszam || '=' || ear_bizonylat, ',') from (") + sql
                              + L(") x")),
              L("41:12-5=4,41:12-6=6.5,42:12-6=6.5"));
}

TEST_F(DmVirel, FiltersAndCombos)
{
    struct TEset {
        int Tipus;
        bool Prefix, Coalesce;
        const char* Feltetel;
    };
    // Type 0 sets no condition, 1 asks for False and 2 for True. The comparison is exact, blanks
    // included, because the text is appended to a longer statement.
    for (const TEset& e : {TEset{0, true, true, ""}, TEset{1, false, false, " and (kulsos = False) "},
                           TEset{2, true, true, " and (coalesce(raktar.kulsos, False) = True) "}}) {
        QString f;
        dmVirel::Raktartipus_Szures_SQL(e.Tipus, e.Prefix, f, e.Coalesce);
        EXPECT_EQ(f, L(e.Feltetel));
    }
    QString sql;
    dmVirel::Lokacio_Alap_SQL(sql);
    // The closing where 1=1 lets conditions beginning with and be appended directly. The left join
    // keeps locations without a store, whose kulsos is null; the coalesce form of the filter
    // counts those as False.
    EXPECT_EQ(sql, L(" select * from egyseg_lokacio el \r\n left join raktar on (raktar.kod = el.raktar_kod) \r\n where 1=1 \r\n"));
    QComboBox cb;
    dmVirel::Raktartipus_Combo_Feltoltese(&cb);
    EXPECT_EQ(cb.count(), 3);
    // The item's position agrees with the filter type: index 2 is the entry for which type 2 asks
    // kulsos = True.
    EXPECT_EQ(cb.itemText(2), L("külsős"));
    EXPECT_EQ(cb.currentIndex(), 0);
}

}  // namespace

namespace {

// The recording time is drawn in red only on a row recorded on another day.
TEST_F(DmVirel, RecordingTimeOnAnotherDayIsDrawnInRed)
{
    TPgQuery q;
    q.SetConnection(Conn());
    // Calendar days are compared, not elapsed time: row 1 spans 23 hours 59 minutes within one day
    // and stays black, row 2 spans about 14 hours across midnight and turns red. Row 3 has no
    // recording time and stays black.
    q.SetSQLText(L("select * from (values (1, timestamp '2026-12-01 00:00', timestamp '2026-12-01 23:59'),"
                   " (2, timestamp '2026-12-01 10:00', timestamp '2026-12-02 00:01'),"
                   " (3, timestamp '2026-12-01 10:00', null::timestamp)) t (id, datum, RogzitVE) order by id"));
    q.Open();
    TDataSource src;
    src.SetDataSet(&q);
    TcxGrid g;
    TcxGridDBTableView* v = g.CreateView(L("tv"));
    v->DataController()->SetDataSource(&src);
    v->CreateAllItems();
    // PostgreSQL folds the unquoted RogzitVE to lower case, so the column is looked up as
    // rogzitve.
    TcxGridDBColumn* r = v->GetColumnByFieldName(L("rogzitve"));
    ASSERT_NE(r, nullptr);
    QList<bool> piros;
    for (int i = 0; i < 3; ++i) {
        TcxGridTableDataCellViewInfo info;
        info.GridRecord = v->ViewData()->Rows(i);
        info.Item = r;
        info.Value = info.GridRecord.Values(r->Index());
        // A fresh black canvas for each row keeps the red of row 2 from carrying over to row 3.
        TcxCanvas c;
        c.FontColor = Qt::black;
        bool kesz = false;
        Tdm_Virel::DrawBizonylatRogzitve(v, c, info, kesz);
        piros << (c.FontColor == QColor(Qt::red));
        // The flag stays false, so the handler sets just the colour and leaves drawing the cell to
        // the grid.
        EXPECT_FALSE(kesz);
    }
    EXPECT_EQ(piros, (QList<bool>{false, true, false}));
}

}  // namespace

}  // namespace test_stock_dmvirel
