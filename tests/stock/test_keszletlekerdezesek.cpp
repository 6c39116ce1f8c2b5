// Stock queries of the engine on the test server: the package list and its
// log form per installation kind, grid columns from its lists, the broken-
// down stock and the stock-by-store reports as their windows receive
// them, the self-check of an article against its packages, and the
// voucher-type helpers.
#include "stock/engine/tervixkeszletlekerdezesek.h"

#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixtekercsek.h"
#include "tests/stock/terhelesfixture.h"
#include "tests/support/raised.h"
#include "platform/gui/dialogs.h"
#include "ui/frmtervixsqlfuttatas.h"
#include "ui/tervixsqlfuttato.h"

#include <QToolButton>

#include <memory>

namespace test_keszletlekerdezesek {

namespace {

using namespace TervixBizonylatGenerator;
using terhelesteszt::TerhelesSuite;
using tvxtest::RaisedMessage;

// Adds two stores to the base fixture and three helpers: one places a package in a store, one
// reads what a report hands to its window, and one lists the columns of the package list. The
// tests call the engine through these and compare rows as joined text. The scrap stores and the
// article range are settings that outlive a test, so TearDown empties both before the base fixture
// is taken down.
class KeszletLekerdezesek : public TerhelesSuite {
protected:
    void SetUp() override
    {
        TerhelesSuite::SetUp();
        Exec("delete from mrraktar; insert into mrraktar (kod, nev, raktartipus) values (1, 'Főraktár', 1),"
             " (2, 'Selejt', 1)");
    }
    void TearDown() override
    {
        Selejt_Raktarkodok_Iras({});
        Nem_Tekercses_Cikktartomany_Iras(QString());
        TerhelesSuite::TearDown();
    }
    // Makes a package through the base fixture and then sets its store and location. A null Hely
    // is stored as SQL NULL, whereas an empty but non-null string would be stored as text. The
    // package code is returned for later updates.
    static int Helyen(int Cikk, double Mennyiseg, int Raktar, const QString& Hely, int Allapot = 1)
    {
        const int k = Csomag(Cikk, Mennyiseg, Allapot);
        Conn()->ExecSQL("update cikk_csomag set mrraktar_kod = $1, helykod = $2 where kod = $3",
                        {Raktar, Hely.isNull() ? QVariant() : QVariant(Hely), k});
        return k;
    }
    // The rows the report window receives, the named fields joined.
    struct TAblak {
        QString Cim;
        QStringList Sorok, Mezok;
        QStringList Rejtett;
        int Futas = 0;
    };
    // Runs Hivas with a script waiting for the report window. The handler copies the title, hidden
    // fields, column names and rows while the window is open, then closes it with mrCancel. The
    // fields named in Mezok must exist in the query of the report.
    TAblak Ablak(const QStringList& Mezok, const std::function<void()>& Hivas)
    {
        TAblak a;
        TDialogScript ablak;
        ablak.ExpectForm(QStringLiteral("TTervixSQLFuttatasForm"), [&](TForm* w) {
            TTervixSQLFuttato* q = static_cast<TTervixSQLFuttatasForm*>(w)->FFuttatoParams;
            EXPECT_NE(q, nullptr);
            // EXPECT_NE does not stop the handler, so it has to leave by itself before the null
            // pointer is used.
            if (!q)
                return TModalResult(mrCancel);
            ++a.Futas;
            a.Cim = q->Cim;
            a.Rejtett = q->EzenMezoketNeMutassa;
            if (!q->Active())
                q->Open();
            for (int i = 0; i < q->FieldCount(); ++i)
                a.Mezok << q->Fields()[i]->FieldName();
            for (q->First(); !q->Eof(); q->Next()) {
                QStringList s;
                for (const QString& m : Mezok)
                    s << q->FieldByName(m)->AsString();
                a.Sorok << s.join(",");
            }
            return TModalResult(mrCancel);
        });
        Hivas();
        // Checked after the call, because a window that never opened would also leave the rows
        // empty and could pass for a report without results.
        EXPECT_TRUE(ablak.Ok()) << ablak.Report().toStdString();
        return a;
    }
    static QStringList Oszlopok(bool Naplo)
    {
        QString s, f, w;
        QStringList sz, fe;
        Csomaglista_SQL(Naplo, s, f, sz, fe, w);
        // The condition from Csomaglista_SQL already has its where, so "and false" can be added to
        // it. The server then returns the columns without any rows, and the test needs no
        // packages.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, s + f + w + " and false"));
        q->Open();
        QStringList r;
        for (int i = 0; i < q->FieldCount(); ++i)
            r << q->Fields()[i]->FieldName();
        return r;
    }
};

TEST_F(KeszletLekerdezesek, PackageListColumnsByInstallation)
{
    struct TEset {
        const char* Nev;
        int Nyomda;
        bool Naplo;
        QStringList Van, Nincs;
    };
    // Nincs matters as much as Van: a column that belongs to another kind of installation must not
    // turn up. The log form has the operation columns but no calculated reservation, while the
    // current form is the other way round.
    const TEset esetek[] = {
        {"log, plain installation", 375, true, {"muvelet_nev", "naplo_muvelet_kod", "cikkszam", "taskaszam", "xxx"},
         {"raktar_fifo_sorrend", "betarolva", "mgep_nev", "selejtezes_indoka", "reklamacio_memo", "szamitott_foglalas"}},
        {"current, plain installation", 375, false, {"szamitott_foglalas", "kiadhato", "elteresek", "egysegar"},
         {"muvelet_nev", "raktar_fifo_sorrend", "mgep_nev"}},
        {"current, family 1", 1, false, {"raktar_fifo_sorrend", "betarolva"}, {"mgep_nev"}},
        {"current, roll-label", 431, false, {"mgep_nev", "selejt_megkotes", "reklamacio_memo", "egysegar"},
         {"raktar_fifo_sorrend"}},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        tvxtest::TInstallationScope ny{e.Nyomda};
        const QStringList o = Oszlopok(e.Naplo);
        for (const QString& m : e.Van)
            EXPECT_TRUE(o.contains(m)) << m.toStdString();
        for (const QString& m : e.Nincs)
            EXPECT_FALSE(o.contains(m)) << m.toStdString();
    }
    QString s, f, w;
    // Both lists start with an entry of their own, to show that the function empties what it
    // receives before it adds its lines.
    QStringList sz{"regi=1"}, fe{"regi=Régi"};
    Csomaglista_SQL(false, s, f, sz, fe, w);
    EXPECT_EQ(fe.first(), "csomag_azonosito=Azonosító") << "the lists are cleared first";
    EXPECT_TRUE(fe.contains("szamitott_foglalas=Foglalás"));
    EXPECT_TRUE(sz.contains("mod_usernev=112"));
    EXPECT_EQ(w, " where (1=1) ");
}

// The state names come from rows written into the query, the same as the
// state table's, so listing packages makes no temporary table.
TEST_F(KeszletLekerdezesek, PackageListStateNamesWithoutTemporaryTable)
{
    // The query is ordered by package code, so the order in which these four are made is the order
    // of the names expected below. The state 33 has no name and must give NULL without losing the
    // package.
    const int aktiv = Csomag(Sarzs, 5, 1), selejt = Csomag(Sarzs, 5, 91), inaktiv = Csomag(Sarzs, 5, 0),
              ismeretlen = Csomag(Sarzs, 5, 33);
    TervixCikkData::Megosztott_Rekordok_Felszabaditasa();
    // pg_my_temp_schema is the temporary schema of the current session, so the tables of other
    // connections are not counted.
    const QString tempTablak = "select count(*) from pg_class where relnamespace = pg_my_temp_schema()";
    const int elotte = Ertek(tempTablak).toInt();
    QString s, f, w;
    QStringList sz, fe;
    Csomaglista_SQL(false, s, f, sz, fe, w);
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, s + f + w + " order by c.kod"));
    q->Open();
    EXPECT_EQ(Ertek(tempTablak).toInt(), elotte);
    EXPECT_EQ(q->FieldByName("allapot_nev")->Size(), 50);
    QStringList nevek;
    // AsString alone would not tell a NULL name from an empty one, so NULL is written out as a
    // word, the same one the comparison query uses.
    for (q->First(); !q->Eof(); q->Next())
        nevek << (q->FieldByName("allapot_nev")->IsNull() ? "NULL" : q->FieldByName("allapot_nev")->AsString());
    EXPECT_EQ(nevek, QStringList({"aktív", "leselejtezett", "inaktív", "NULL"}));
    // Asked for only after the second count, since this call may itself make the temporary table
    // that the listing must do without.
    const QString t = TervixCikkData::Csomag_Allapotok_Temp_Tabla();
    EXPECT_EQ(Ertek("select string_agg(coalesce(a.nev, 'NULL'), ',' order by c.kod) from cikk_csomag c left join " + t
                    + " a on a.kod = c.allapot where c.kod in ($1, $2, $3, $4)",
                    {aktiv, selejt, inaktiv, ismeretlen})
                  .toString(),
              nevek.join(","))
        << "the state table gives the same names";
}

// The average-price unit price is the latest normal line's.
TEST_F(KeszletLekerdezesek, PackageListUnitPriceOnAveragePriceInstallations)
{
    tvxtest::TInstallationScope ny{237};
    // Voucher B3 is the newest, but its type is 1, so its 999 is passed over and B2 with 120 wins
    // over the older B1 with 100. The value is taken as it stands: divided by the quantity 5 it
    // would be 24.
    Exec("insert into mozgas (kod, nev, keszletmod) values (1, 'Be', 1);"
         " insert into bizfo (kod, szam, datum, mozgas, bfo_tipus) values (1, 'B1', '2026-01-01', 1, 0),"
         " (2, 'B2', '2026-02-01', 1, 0), (3, 'B3', '2026-03-01', 1, 1);"
         " insert into bizal (id, kod, cikk, mennyiseg, ertek) values (1, 1, 1, 5, 100), (2, 2, 1, 5, 120),"
         " (3, 3, 1, 5, 999)");
    Csomag(Sarzs, 5);
    QString s, f, w;
    QStringList sz, fe;
    Csomaglista_SQL(false, s, f, sz, fe, w);
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, s + f + w));
    q->Open();
    EXPECT_DOUBLE_EQ(q->FieldByName("egysegar")->AsFloat(), 120) << "the reversed voucher does not count";
}

TEST_F(KeszletLekerdezesek, GridColumnsFromTheLists)
{
    TcxGrid grid;
    TcxGridDBTableView* v = grid.CreateView();
    // The lists are captions, widths and visible fields. Field names match without regard to case:
    // "NEV=120" sets the width of nev, and "KOD" makes kod visible. The field xxx is in no visible
    // list, so its column is made but hidden, and the user can still bring it in.
    Grid_Oszlopok_Letrehozasa(v, {"kod=Kód", "nev=Név", "ures=", "xxx=Rejtett"}, {"NEV=120"}, {"KOD", "nev"});
    ASSERT_EQ(v->ColumnCount(), 3) << "an empty caption makes no column";
    EXPECT_EQ(v->Columns(1)->Caption(), "Név");
    EXPECT_EQ(v->Columns(1)->Width(), 120);
    EXPECT_TRUE(v->Columns(0)->Visible());
    EXPECT_FALSE(v->Columns(2)->Visible());
    EXPECT_TRUE(v->Columns(2)->VisibleForCustomization());
    Grid_Oszlopok_Letrehozasa(v, {"masik=Másik"}, {}, {});
    EXPECT_EQ(v->ColumnCount(), 3) << "a view with columns is left alone";
}

TEST_F(KeszletLekerdezesek, BrokenDownStock)
{
    Exec("insert into cikk (kod, cikkszam, nev, cikk_csomag_tipus) values (3, 'S300', 'Lap', 100)");
    const int a = Csomag(Sarzs, 5), b = Csomag(3, 7);
    Csomag(Sarzs, 0);        // empty
    Csomag(Sarzs, 4, 91);    // scrapped
    Csomag(Anonim, 9);       // not a batch article
    // An empty list of articles means no limit here, so the packages of both batch articles are
    // listed.
    TAblak w = Ablak({"kod", "cikkszam"}, [] { Alabontott_Keszlet_Lekerdezes({}); });
    EXPECT_EQ(w.Futas, 1);
    EXPECT_EQ(w.Cim, "Alábontott készlet lekérdezés");
    EXPECT_EQ(w.Rejtett, QStringList{"xxx"});
    EXPECT_EQ(w.Sorok, (QStringList{QString("%1,P100").arg(a), QString("%1,S300").arg(b)}));
    w = Ablak({"kod"}, [] { Alabontott_Keszlet_Lekerdezes({"3"}); });
    EXPECT_EQ(w.Sorok, QStringList{QString::number(b)});
    // The range of articles that are not reels, bound: a quote in it is text.
    Nem_Tekercses_Cikktartomany_Iras("S000-S999,x'y");
    // S300 lies between S000 and S999, so its package b drops out and a remains. The range leaves
    // articles out; it does not select them.
    w = Ablak({"kod"}, [] { Alabontott_Keszlet_Lekerdezes({}); });
    EXPECT_EQ(w.Sorok, QStringList{QString::number(a)});
    // Article codes must be numbers, so this text raises before it can act as SQL. The count of 3
    // below confirms that no article was deleted.
    EXPECT_TRUE(RaisedMessage([] { Alabontott_Keszlet_Lekerdezes({"1); delete from cikk; --"}); }));
    EXPECT_EQ(Ertek("select count(*) from cikk").toInt(), 3);
}

TEST_F(KeszletLekerdezesek, StockByStore)
{
    // The stock of 31 equals the usable packages below: 10 + 5 + 7 in store 1 and 9 in store 2.
    // The package of 3 in the state 10 is outside this sum.
    Conn()->ExecSQL("update cikk set raktar = 31, ubear = 2 where kod = 1");
    Helyen(Sarzs, 10, 1, "A1");
    Helyen(Sarzs, 5, 1, "A2");
    Helyen(Sarzs, 7, 1, "A2");
    Helyen(Sarzs, 9, 2, QString());
    Helyen(Sarzs, 3, 1, "A1", 10);   // deleted
    const QStringList mezok{"cikkszam", "mrraktar_nev", "db", "mennyiseg", "rakt_ubear", "halm_egysegar"};
    TAblak w = Ablak(mezok, [] { Cikk_Keszlet_Raktarankent({"1", "2"}, false, QVariant(), false); });
    EXPECT_EQ(w.Cim, "Cikk készlet raktáranként");
    EXPECT_EQ(w.Rejtett, (QStringList{"kod", "kod_1"}));
    // Store 1 has three packages with 22 in all, worth 44 at the unit price 2; store 2 has one
    // with 9, worth 18. Article 2 was asked for too, but without packages it gives no row.
    EXPECT_EQ(w.Sorok, (QStringList{"P100,Főraktár,3,22,44,0", "P100,Selejt,1,9,18,0"}));

    // The store 1 is now a filter and the last argument splits the rows by location: A2 joins its
    // packages of 5 and 7 into 12. Store 2 disappears.
    w = Ablak({"mrraktar_nev", "helykod", "db", "mennyiseg"},
              [] { Cikk_Keszlet_Raktarankent({"1"}, false, 1, true); });
    EXPECT_EQ(w.Cim, "Cikk készlet raktáranként, helykódonként");
    EXPECT_EQ(w.Sorok, (QStringList{"Főraktár,A1,1,10", "Főraktár,A2,2,12"}));
    EXPECT_TRUE(w.Mezok.contains("helykod"));

    w = Ablak(mezok, [] { Cikk_Keszlet_Raktarankent({}, false, QVariant(), false); });
    EXPECT_TRUE(w.Sorok.isEmpty()) << "an empty list lists NULL only";
    // With the second argument true the empty list no longer matters, and article 1 comes back
    // with its two stores.
    w = Ablak({"cikkszam"}, [] { Cikk_Keszlet_Raktarankent({}, true, QVariant(), false); });
    EXPECT_EQ(w.Sorok.size(), 2);
    EXPECT_TRUE(RaisedMessage([] { Cikk_Keszlet_Raktarankent({"1 or true"}, false, QVariant(), false); }));
}

// On roll-label installations: reserved, scrap and free stock; the scrap
// is 0 without scrap stores.
TEST_F(KeszletLekerdezesek, StockByStoreOnRollLabelInstallations)
{
    tvxtest::TInstallationScope ny{431};
    Conn()->ExecSQL("update cikk set raktar = 19 where kod = 1");
    const int a = Helyen(Sarzs, 10, 1, "A1");
    Helyen(Sarzs, 9, 2, QString());
    Conn()->ExecSQL("update cikk_csomag set szamitott_foglalas = 4 where kod = $1", {a});
    const QStringList mezok{"mrraktar_nev", "lefoglalt", "selejt", "szabad_keszlet"};
    TAblak w = Ablak(mezok, [] { Cikk_Keszlet_Raktarankent({"1"}, false, QVariant(), false); });
    // These figures belong to the whole article and are therefore the same in both store rows. Of
    // the stock of 19, 4 are reserved and none is scrap, which leaves 15.
    EXPECT_EQ(w.Sorok, (QStringList{"Főraktár,4,0,15", "Selejt,4,0,15"}));
    Selejt_Raktarkodok_Iras({"2"});
    w = Ablak(mezok, [] { Cikk_Keszlet_Raktarankent({"1"}, false, QVariant(), false); });
    // With store 2 named as a scrap store its 9 counts as scrap, so the free stock is 19 - 4 - 9 =
    // 6, again in both rows.
    EXPECT_EQ(w.Sorok, (QStringList{"Főraktár,4,9,6", "Selejt,4,9,6"}));
}

struct TOnellenorzesEset {
    const char* Nev;
    double Raktar;
    QList<double> Csomagok;   // usable packages
    bool Inaktiv;             // one more package of 5 in state 0
    std::optional<QString> Hiba;
};

TEST_F(KeszletLekerdezesek, SelfCheckTable)
{
    // Stock and packages are compared to four decimal places. 6 + 3.9999 = 9.9999 differs from 10
    // and raises, although both sides appear as 10,00 in the message; 6 + 3.99999 rounds to
    // 10.0000 and passes. In the last row the inactive package of 5 does not count, so a stock of
    // 5 faces 0.
    const TOnellenorzesEset esetek[] = {
        {"stock equals its packages", 10, {6, 4}, false, std::nullopt},
        {"short by 0.0001", 10, {6, 3.9999}, false,
         QString("A cikk és A(z) tekercs összes mennyisége eltér (10,00 <> 10,00)!")},
        {"differs below four places", 10, {6, 3.99999}, false, std::nullopt},
        {"no stock, no package", 0, {}, false, std::nullopt},
        {"stock and no usable package", 5, {}, true,
         QString("A cikk és A(z) tekercs összes mennyisége eltér (5,00 <> 0,00)!")},
    };
    // The rows of the last case stay in place after the loop. The list form below relies on them:
    // article 2 passes, then article 1 fails with 5,00 against 0,00.
    for (const TOnellenorzesEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        Exec("delete from cikk_csomag");
        Conn()->ExecSQL("update cikk set raktar = $1 where kod = 1", {e.Raktar});
        for (double m : e.Csomagok)
            Csomag(Sarzs, m);
        if (e.Inaktiv)
            Csomag(Sarzs, 5, 0);
        EXPECT_EQ(RaisedMessage([] { Cikk_Onellenorzes(1); }), e.Hiba);
    }
    // The list form names the article.
    EXPECT_EQ(RaisedMessage([] { Cikkek_Onellenorzese({"2", "1"}); }),
              QString("Probléma történt a cikk ellenőrzése közben!\rCikkszám: \"P100\" Név: Papír A\r"
                      "A cikk és A(z) tekercs összes mennyisége eltér (5,00 <> 0,00)!"));
    // An article that does not exist raises its own message, without the heading that names the
    // article, as there is no number or name to show.
    EXPECT_EQ(RaisedMessage([] { Cikkek_Onellenorzese({"999"}); }), QString("A cikk nem létezik (kód: 999)!"));
}

TEST_F(KeszletLekerdezesek, SelfCheckSumsEachLineWithPackagesOnceAndItsPackagesOfThatArticleOnly)
{
    // Article 1: a line of 8 with packages of 3 and 4, a line of 5 with one
    // of 5, a line of 100 with none; article 2: a line of 50 with one of 50.
    auto sor = [](int Cikk, double Mennyiseg, const QList<double>& Csomagok) {
        const int id = Ertek("insert into bizal (kod, cikk, mennyiseg) values (21, $1, $2) returning id",
                             {Cikk, Mennyiseg}).toInt();
        for (double m : Csomagok)
            Conn()->ExecSQL("insert into bizal_csomag (bizal_id, csomag_kod, mennyiseg) values ($1, 0, $2)", {id, m});
    };
    sor(1, 8, {3, 4});
    sor(2, 50, {50});
    sor(1, 5, {5});
    sor(1, 100, {});
    // The figures appear in the log only, so it is sent to memory for the call. The list is copied
    // before the buffer is switched off again.
    TervixNaplo::NaploPufferbeIs(true, true);
    EXPECT_EQ(RaisedMessage([] { Cikkek_Onellenorzese({"1", "2"}); }), std::nullopt);
    const QStringList naplo = TervixNaplo::NaploMemoriaLista();
    TervixNaplo::NaploPufferbeIs(false, true);
    QStringList figurak;
    // The search is case-sensitive, so "Tétel: " does not match inside "Altétel: " and each line
    // is taken once. Cutting from the marker on removes whatever the log writes before it.
    for (const QString& s : naplo)
        for (const char* jel : {"Tétel: ", "Altétel: "})
            if (s.contains(QString::fromUtf8(jel)))
                figurak << s.mid(s.indexOf(QString::fromUtf8(jel)));
    // The line of 8 counts once despite its two packages and the line of 100 has none, so the
    // lines make 8 + 5 = 13; a plain join would count 8 twice and give 21. The packages make 3 + 4
    // + 5 = 12. This difference is logged and does not raise.
    EXPECT_EQ(figurak, (QStringList{"Tétel: 13,00", "Altétel: 12,00", "Tétel: 50,00", "Altétel: 50,00"}));
}

TEST_F(KeszletLekerdezesek, VoucherTypes)
{
    Exec("insert into bizfo (kod, szam, bfo_tipus) values (11, 'N', 0), (12, 'S', 1), (13, 'SS', 2)");
    QString item;
    Bizonylat_Tipus_Nev_SQL("bf", item);
    // The SQL item brings its own column name, bfo_tipus_nev, and reads the type through the alias
    // given, so the alias must match the one in the from clause.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, "select " + item + " from bizfo bf order by kod"));
    q->Open();
    QStringList nevek;
    for (; !q->Eof(); q->Next())
        nevek << q->FieldByName("bfo_tipus_nev")->AsString();
    EXPECT_EQ(nevek, (QStringList{"normál", "stornózott", "stornó"}));

    EXPECT_TRUE(Normal_Bizonylat_Ellenorzes(11, true));
    // The second argument decides whether a voucher that is not normal raises or just gives false.
    // A voucher that does not exist raises even when it is false.
    EXPECT_FALSE(Normal_Bizonylat_Ellenorzes(12, false));
    EXPECT_EQ(RaisedMessage([] { Normal_Bizonylat_Ellenorzes(13, true); }),
              QString("A bizonylat típusa nem normál, így nem módosítható!"));
    EXPECT_EQ(RaisedMessage([] { Normal_Bizonylat_Ellenorzes(99, false); }),
              QString("Az adott bizonylat hiányzik, nem létezik, vagy megnyitása nem sikerült!"));
}

TEST_F(KeszletLekerdezesek, DetailsButtonShowsTheArticlesPackages)
{
    // Gives the report a row, so that the button has an article whose packages it can show.
    Helyen(Sarzs, 10, 1, "A1");
    TDialogScript ablak;
    ablak.ExpectForm(QStringLiteral("TTervixSQLFuttatasForm"), [&](TForm* w) {
        auto* f = static_cast<TTervixSQLFuttatasForm*>(w);
        EXPECT_EQ(f->InfoGomb1->text(), QStringLiteral("Részletek"));
        EXPECT_TRUE(f->InfoGomb1->isVisibleTo(f));
        // The click opens the package window while this handler is still running, so the second
        // form must be expected before the report is called.
        f->InfoGomb1->click();
        return TModalResult(mrCancel);
    });
    ablak.ExpectForm(QStringLiteral("Tfrm_CikkCsomagValaszto"), [&](TForm* w) {
        EXPECT_EQ(w->windowTitle().isEmpty(), false);
        return TModalResult(mrCancel);
    });
    Cikk_Keszlet_Raktarankent({"1"}, false, QVariant(), false);
    // Fails if either window did not appear, which the checks inside the handlers could not notice
    // because they would simply not run.
    EXPECT_TRUE(ablak.Ok()) << ablak.Report().toStdString();
}

}  // namespace

}  // namespace test_keszletlekerdezesek
