/*
 * Prices a set of articles as of a closing day, using temporary PostgreSQL tables, and describes
 * the result's columns for data sets and grids. Napi_Zaro_Ar_Megallapitas sets up the input table,
 * the dates and the progress target, then runs CikkEgyebArGenerator. That run builds three helper
 * tables (later stock changes, last voucher day, that day's lines), then a result table holding
 * the opening values, which batched updates complete. The SQL fragments KAr and KMennyiseg decide
 * price and quantity by the article's value type. The tables belong to one database session, so
 * the result must be read through the same connection and dropped with Eredmeny_Tabla_Torlese.
 */
#include "stock/items/variant/virelcikkarmegallapito.h"

#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "stock/items/valuation/dodezertektipusok.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace Virel_Cikk_Ar_Megallapito {

namespace {

using TervixRovid::CRLF;

// The stock valuation's start: no voucher before it counts.
const QDate KErtekelesKezdete(2013, 1, 1);

// The position in this array is the Index of the descriptor functions, so its order is also the
// order of the grid columns. Each name must match a result column once vcam_ is put before it. A
// width of -1 marks a hidden column, and those have no caption.
const struct {
    const char* Nev;
    const char* Felirat;
    int Szelesseg;
} KLeirok[] = {
    {"cikk_kod", "", -1},
    {"bizfo_kod", "", -1},
    {"dodez_ertek_tipus", "", -1},
    {"dodez_ertek_tipus_nev", "Cikk érték típus", 64},
    {"tetel_ar", "Tétel eár", 64},
    {"tetel_mennyiseg", "Tétel mennyiség", 64},
    {"tetel_osszar", "Tétel összár", 108},
    {"ar_forrasa", "Érték forrás", 80},
    {"bizfo_datum", "Bizonylat dátum", 64},
    {"bizfo_szam", "Bizonylat szám", 64},
    {"bizal_id", "", -1},
    {"kezdo_ertek", "", -1},
    {"kezdo_ertek_forrasa", "", -1},
};

// Raises on a missing connection, so the callers can use the returned pointer without a check. It
// tests that the connection object exists, not that it is open.
TPgConnection* Kapcsolat()
{
    if (!GlobalPgConnection)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat!"));
    return GlobalPgConnection.data();
}

// An article's price and quantity from its first line of the day (l; no
// line when l.bizal_id is null) and its result row r.
const char* const KAr =
    "case r.vcam_dodez_ertek_tipus when 10 then case when l.bizal_id is not null then l.elszamolo_ar else"
    " r.vcam_kezdo_ertek end when 30 then case when l.bizal_id is not null then l.bizal_hertek else"
    " r.vcam_kezdo_ertek end end";
// For type 10 the quantity is the stock at the end of the closing day, whether or not a line was
// found; for type 30 it is the quantity stored with the line, or the opening one. Another type
// gives null here and in KAr, which the total counts as 0. Example for type 10: a line price of 5
// and a day's stock of 80 give a total of 400.
const char* const KMennyiseg =
    "case r.vcam_dodez_ertek_tipus when 10 then r.vcam_aznapi_keszlet when 30 then case when l.bizal_id is not null"
    " then l.bizal_hmennyiseg else r.vcam_kezdo_halm_mennyiseg end end";

QString Datum(const QDate& d) { return TervixQuery::SQLDateLiteral(false, QDateToDateTime(d)); }

QString Ujnev()
{
    QString n;
    TervixQuery::UniqueTempTableName(n);
    return n;
}

}  // namespace

// Keeps the text in FLastMsg, from which the error message names the step that failed. The label
// has precedence: ProgressProc is called just when there is no label. Frissites with a label
// processes pending events, so other handlers of the application can run in the middle of the
// pricing.
void TVirelCikkNapiZaroArMegallapito::Statusz_Uzenet(const QString& Szoveg, bool Frissites)
{
    FLastMsg = Szoveg;
    if (StatuszLabel) {
        StatuszLabel->setText(Szoveg);
        if (Frissites)
            QCoreApplication::processEvents();
    } else if (ProgressProc) {
        ProgressProc(Szoveg, Frissites);
    }
}

// Makes the input table for callers that have a list of codes and no table. An empty list gives a
// table without rows, and the run then gives an empty result.
void TVirelCikkNapiZaroArMegallapito::Bemeno_Tabla_Krealasa(const QStringList& InputCikkAzoLista)
{
    const QString nev = Ujnev();
    Kapcsolat()->ExecSQL(QStringLiteral("create temporary table ") + nev
                         + QStringLiteral("( kod integer not null primary key ) "));
    QVariantList kodok;
    for (const QString& s : InputCikkAzoLista) {
        bool ok = false;
        // The code must be a whole number that fits an int, as the column is an integer; spaces
        // around it are allowed. Working with the number also makes "7" and "07" the same code.
        const int k = s.trimmed().toInt(&ok);
        if (!ok)
            throw Exception(QStringLiteral("Érvénytelen cikk azonosító: ") + s);
        kodok << k;
    }
    // One statement for the whole list, its codes bound as one array.
    QStringList szovegek;
    for (const QVariant& k : kodok)
        szovegek << k.toString();
    // The distinct is needed for the primary key: the codes 5, 7, 5 give the two rows 5 and 7,
    // where a plain insert would fail on the second 5.
    Kapcsolat()->ExecSQL(QStringLiteral("insert into ") + nev
                             + QStringLiteral(" (kod) select distinct unnest(string_to_array($1, ',')::integer[])"),
                         {szovegek.join(u',')});
    Bemeno_TablaNev = nev;
    Bemeno_MezoNev = QStringLiteral("kod");
}

// Bemeno_TablaNev, Bemeno_MezoNev, KezdoDatum and VegDatum must be set before the call. The steps
// depend on their order: t3 is built from t2 and the movement rules in m, the result from t1, and
// the batches read t3 to update the result.
void TVirelCikkNapiZaroArMegallapito::CikkEgyebArGenerator(QString& EredmenyTablaNev)
{
    EredmenyTablaNev.clear();
    // Status updates process events during the run, so the label's window is disabled to keep the
    // user from starting something else in it meanwhile.
    QWidget* ablak = StatuszLabel ? StatuszLabel->window() : nullptr;
    if (ablak) {
        ablak->setEnabled(false);
        StatuszLabel->clear();
    } else {
        Statusz_Uzenet(QString(), false);
    }
    TPgConnection* c = Kapcsolat();
    const QString be = Bemeno_TablaNev, kulcs = TPgConnection::QuoteIdent(Bemeno_MezoNev);
    const QString t1 = Ujnev(), t2 = Ujnev(), t3 = Ujnev(), eredmeny = Ujnev();
    QString m;
    // The names are read when the lambda runs, so it also drops the table whose name m receives
    // later; while m is empty it is skipped. "if exists" covers a run that failed before all the
    // helpers were created.
    const auto Takaritas = [&] {
        for (const QString& t : {t1, t2, t3, m})
            if (!t.isEmpty())
                c->ExecSQL(QStringLiteral("drop table if exists ") + t);
    };
    try {
        Statusz_Uzenet(QStringLiteral("Eljárás kezdete."), false);
        // A fresh input table has no statistics: the planner would take it
        // for 200 rows and read the voucher lines article by article.
        c->ExecSQL(QStringLiteral("analyze ") + be);

        // The server's workers cannot read a temporary table. When the input
        // holds a large share of the articles, the two sums below run over
        // every article, shared among the workers, and the input's articles
        // are taken from them; for a few articles their lines are read alone.
        const bool sokCikk = c->QueryValue(QStringLiteral("select (select count(*) from %1) * 4 >= (select reltuples"
                                                          " from pg_class where oid = 'cikk'::regclass)")
                                               .arg(be))  // sql-from-code: QuoteIdent (the input table's name)
                                 .toBool();
        const QString bemenet = QStringLiteral(" in (select %1 from %2)").arg(kulcs, be);  // sql-from-code: QuoteIdent
        // Lekerdezes must hold one %1 directly before its date condition and must not have its own
        // group by. For many articles %1 becomes nothing and the input filter goes around the
        // grouped query, where it sees just the output columns: Kulcs is therefore the output name
        // of the article. For few articles %1 becomes the filter on bizal.cikk. Both forms give
        // the same rows. With about 10000 articles in the statistics, the first form is taken from
        // 2500 input rows up.
        const auto Cikkenkent = [&](const QString& Tabla, const QString& Kulcs, const QString& Lekerdezes) {
            const QString csoport = QStringLiteral(" group by bizal.cikk");
            if (sokCikk)
                return QStringLiteral("create temporary table %1 as select * from (%2%3) x where %4%5 with data")
                    .arg(Tabla, Lekerdezes.arg(QString()), csoport, Kulcs, bemenet);  // sql-from-code: QuoteIdent
            return QStringLiteral("create temporary table %1 as %2%3 with data")
                .arg(Tabla, Lekerdezes.arg(QStringLiteral("bizal.cikk") + bemenet + QStringLiteral(" and ")),
                     csoport);  // sql-from-code: QuoteIdent
        };

        Statusz_Uzenet(QStringLiteral("A cikkek mennyiségi változásai a mosthoz képest."), false);
        // The stock of the closing day is today's stock minus what moved after that day, so the
        // sum starts on the next day. Example: 100 in stock now, with 30 received and 10 issued
        // since, gives a change of 20 and a day's stock of 80. If the closing day is today the
        // range is empty and the current stock stands. A closing day before 2013 is held at the
        // start date by the max.
        const QDate utana = std::max(VegDatum.addDays(1), KErtekelesKezdete);
        c->ExecSQL(Cikkenkent(t1, QStringLiteral("cikk_kod"),
                              QStringLiteral("select bizal.cikk as cikk_kod, sum(case when mozgas.keszletmod < 0 then"
                                             " -bizal.mennyiseg when mozgas.keszletmod > 0 then bizal.mennyiseg else 0"
                                             " end) as sum_valtozas from bizal join bizfo on bizfo.kod = bizal.kod join"
                                             " mozgas on mozgas.kod = bizfo.mozgas where %1bizfo.datum >= ")
                                  + Datum(utana) + QStringLiteral(" and bizfo.datum < current_date + 1")));
        TervixQuery::CreateIndexes(t1, {QStringLiteral("cikk_kod")});
        c->ExecSQL(QStringLiteral("analyze ") + t1);

        // Voucher dates carry a time: a day is from its midnight to the next.
        Statusz_Uzenet(QStringLiteral("Cikk utolsó bizonylat dátum keresése."), false);
        // An article with no voucher in the period gets no row here, hence no line in t3, and ends
        // up with its opening value. The cast to date cuts off the time, so that t3 can take every
        // voucher of that day, not just the latest one.
        c->ExecSQL(Cikkenkent(t2, QStringLiteral("cikk"),
                              QStringLiteral("select bizal.cikk, max(bizfo.datum)::date as mdatum from bizal join bizfo"
                                             " on bizfo.kod = bizal.kod where %1bizfo.datum >= ")
                                  + Datum(KezdoDatum) + QStringLiteral(" and bizfo.datum < ")
                                  + Datum(VegDatum.addDays(1))));
        TervixQuery::CreateIndexes(t2, {QStringLiteral("cikk"), QStringLiteral("mdatum")});
        // The day's lines join every voucher line of the articles to it: with
        // its statistics the planner hashes the small table, not the lines.
        c->ExecSQL(QStringLiteral("analyze ") + t2);

        Statusz_Uzenet(QStringLiteral("Mozgás megfeleltetések."), false);
        // Fills m with the name of the rule table, which gives dodez_keszletmod for a movement and
        // an article group (the first two characters of the article number).
        DodezErtekTipusok::DodezKonyvelesiSzabalyTabla(m);

        // The rules are left joined, so a line without a rule stays in t3 with a null
        // dodez_keszletmod. The prefixed aliases are needed beside bizal.*, because a table cannot
        // have two columns of the same name. KAr reads elszamolo_ar, which gets into t3 through
        // bizal.*, so that star cannot simply be cut down to the aliased columns.
        Statusz_Uzenet(QStringLiteral("Cikk utolsó bizonylat tételek keresése."), false);
        // The day's lines are found by their keys first: the join of every
        // line of the articles then carries three narrow columns, not the
        // wide rows, and only the lines found are read whole.
        c->ExecSQL(QStringLiteral("create temporary table ") + t3
                   + QStringLiteral(" as with napi as materialized (select bizal.id from ") + t2
                   + QStringLiteral(" t2 join bizal on bizal.cikk = t2.cikk join bizfo on bizfo.kod = bizal.kod and"
                                    " bizfo.datum >= t2.mdatum and bizfo.datum < t2.mdatum + 1)"
                                    " select bizfo.kod as bizfo_kod, mozgas.beszerzes, bizfo.partner, bizfo.mozgas,"
                                    " bizfo.datum as bizfo_datum, bizfo.rogzitve, bizfo.megjegyzes as bizfo_megjegyzes,"
                                    " bizfo.szamla, bizfo.szam as bizfo_szam, bizfo.taska, bizal.mennyiseg as"
                                    " bizal_mennyiseg, bizal.hertek as bizal_hertek, bizal.hmennyiseg as"
                                    " bizal_hmennyiseg, bizal.id as bizal_id, bizal.ertek as bizal_ertek, bizal.*,"
                                    " cikk.kod as cikk_kod, cikk.dodez_ertek_tipus, mm.dodez_keszletmod from napi join"
                                    " bizal on bizal.id = napi.id join bizfo on bizfo.kod = bizal.kod join mozgas on"
                                    " mozgas.kod = bizfo.mozgas join cikk on cikk.kod = bizal.cikk left join ")
                   + m + QStringLiteral(" mm on mm.mozgas_kod = bizfo.mozgas and mm.cikkcsoport ="
                                        " substr(cikk.cikkszam, 1, 2)::integer with data"));
        TervixQuery::CreateIndexes(t3, {QStringLiteral("cikk")});
        // The index has the same order as the "distinct on" of the batch update, so the first
        // entry of an article is the line to pick; change the two together. Example: of lines with
        // dodez_keszletmod and voucher number (-1, 12), (-1, 15), (1, 20) and (null, 30), the
        // second is picked.
        c->ExecSQL(QStringLiteral("create index on ") + t3
                   + QStringLiteral(" (cikk, dodez_keszletmod asc, bizfo_szam desc, bizal_id desc)"));
        c->ExecSQL(QStringLiteral("analyze ") + t3);

        Statusz_Uzenet(QStringLiteral("Cikkek gyűjtőtábla létrehozás."), false);
        // The left joins keep every input row, even one whose code is not in cikk; such a row has
        // no type and so no price. h.rendben stands in the join condition on purpose: in a where
        // clause it would remove the articles without an accepted opening row instead of leaving
        // their opening value null. The typed nulls fix the column types for the updates that
        // follow.
        c->ExecSQL(
            QStringLiteral("create temporary table ") + eredmeny
            + QStringLiteral(" as select null::float8 as vcam_tetel_ar, null::float8 as vcam_tetel_mennyiseg,"
                             " null::float8 as vcam_tetel_osszar, null::varchar(20) as vcam_ar_forrasa,"
                             " cikk.dodez_ertek_tipus as vcam_dodez_ertek_tipus, case coalesce(cikk.dodez_ertek_tipus,"
                             " 0) when 10 then 'ELSZ' when 30 then 'ÁTL' else '?' end::varchar(10) as"
                             " vcam_dodez_ertek_tipus_nev, i.")
            + kulcs
            + QStringLiteral(" as vcam_cikk_kod, null::date as vcam_bizfo_datum, null::varchar(20) as vcam_bizfo_szam,"
                             " null::integer as vcam_bizfo_kod, null::integer as vcam_bizal_id, case"
                             " cikk.dodez_ertek_tipus when 10 then e.nyito_ear when 30 then h.ertek end::float8 as"
                             " vcam_kezdo_ertek, case cikk.dodez_ertek_tipus when 10 then 'elsz. nyitó' when 30 then"
                             " 'átl. nyitó' end::varchar(20) as vcam_kezdo_ertek_forrasa, case cikk.dodez_ertek_tipus"
                             " when 30 then h.mennyiseg end::float8 as vcam_kezdo_halm_mennyiseg, t1.sum_valtozas,"
                             " cikk.raktar as cikk_raktar, cikk.raktar - coalesce(t1.sum_valtozas, 0) as"
                             " vcam_aznapi_keszlet from ")
            + be + QStringLiteral(" i left join cikk on cikk.kod = i.") + kulcs
            + QStringLiteral(" left join dodez_kezdo_halm_arak h on h.cikk_kod = i.") + kulcs
            + QStringLiteral(" and h.rendben left join dodez_elszamar_kezdo e on e.cikk_kod = i.") + kulcs
            + QStringLiteral(" left join ") + t1 + QStringLiteral(" t1 on t1.cikk_kod = i.") + kulcs
            + QStringLiteral(" with data"));
        // The batches find their rows by the article; the other two indexes
        // come after them, not kept up by every batch's writes.
        TervixQuery::CreateIndexes(eredmeny, {QStringLiteral("vcam_cikk_kod")});
        // Without statistics the planner takes the key for one shared by many
        // rows and reads the whole result table for every batch of articles.
        c->ExecSQL(QStringLiteral("analyze ") + eredmeny);

        Statusz_Uzenet(QStringLiteral("Cikkek feldolgozása."), false);
        // Per article: its first line of the day (outgoing before unmapped
        // before incoming, unmapped lines last, then the higher voucher
        // number and line), or its opening value. One statement for each
        // batch of articles ($1, their keys) picks every article's line.
        const QString frissites =
            QStringLiteral("update ") + eredmeny
            + QStringLiteral(" r set vcam_bizfo_datum = l.bizfo_datum, vcam_bizfo_szam = l.bizfo_szam, vcam_bizfo_kod ="
                             " l.bizfo_kod, vcam_bizal_id = l.bizal_id, vcam_ar_forrasa = case when"
                             " r.vcam_dodez_ertek_tipus in (10, 30) then case when l.bizal_id is not null then"
                             " 'biz. tétel' else r.vcam_kezdo_ertek_forrasa end end, vcam_tetel_ar = %1,"
                             " vcam_tetel_mennyiseg = %2, vcam_tetel_osszar = coalesce((%2)::float8, 0) *"
                             " coalesce((%1)::float8, 0)"
                             " from unnest($1::integer[]) x(k) left join (select distinct on (t3.cikk) * from ")
                  .arg(QLatin1String(KAr), QLatin1String(KMennyiseg))  // sql-from-code: KAr, KMennyiseg
            + t3
            + QStringLiteral(" t3 where t3.cikk = any($1::integer[]) order by t3.cikk, t3.dodez_keszletmod asc nulls last,"
                             " t3.bizfo_szam desc, t3.bizal_id desc) l on l.cikk = x.k where r.vcam_cikk_kod = x.k");
        // The keys come from the result table, without nulls and without repeats. With no keys the
        // list is empty and the loop below does not run.
        const QStringList kodok = c->QueryValue(QStringLiteral("select coalesce(string_agg(k::text, ',' order by k), '')"
                                                               " from (select distinct vcam_cikk_kod as k from ")
                                                + eredmeny + QStringLiteral(" where vcam_cikk_kod is not null) x"))
                                      .toString()
                                      .split(u',', Qt::SkipEmptyParts);
        const int n = int(kodok.size());
        constexpr int KCsomag = 25;
        for (int eleje = 0; eleje < n; eleje += KCsomag) {
            // Example with 60 articles: the batches are 1 to 25, 26 to 50 and 51 to 60, the last
            // one cut off by the min.
            const int vege = std::min(n, eleje + KCsomag);
            // The messages of a batch are sent before its statement runs, so an error in the first
            // batch of 60 articles is reported at "25./60", the batch's last article and not
            // necessarily the one at fault. The screen is refreshed at 1 and at every 25th
            // article.
            for (int i = eleje + 1; i <= vege; ++i)
                Statusz_Uzenet(QStringLiteral("Cikk feldolgozása: %1./%2").arg(i).arg(n), i == 1 || i % 25 == 0);
            // The keys are bound as one PostgreSQL array text such as {3,8,12}, so the statement
            // text is the same for each batch.
            c->ExecSQL(frissites, {QStringLiteral("{") + kodok.mid(eleje, vege - eleje).join(u',') + QLatin1Char('}')});
        }
        TervixQuery::CreateIndexes(eredmeny, {QStringLiteral("vcam_bizal_id"), QStringLiteral("vcam_dodez_ertek_tipus")});
        Takaritas();
        // The name is handed over after the helpers are dropped: if that fails, the handler below
        // drops the result too and the caller gets no name.
        EredmenyTablaNev = eredmeny;
        Statusz_Uzenet(QStringLiteral("Eljárás vége."), false);
    } catch (const std::exception& e) {
        // Copied first, because clearing the status below also overwrites FLastMsg.
        const QString lepes = FLastMsg;
        try {
            // Within an open transaction PostgreSQL refuses further statements after a failed one,
            // so these drops can fail as well; tables created in that transaction then disappear
            // with its rollback.
            Takaritas();
            c->ExecSQL(QStringLiteral("drop table if exists ") + eredmeny);
        } catch (const std::exception&) {   // the run's own error is the one reported
        }
        if (ablak)
            ablak->setEnabled(true);
        Statusz_Uzenet(QString(), false);
        QString szoveg = QStringLiteral("Cikk ár megállapítási hiba történt.");
        if (!lepes.isEmpty())
            szoveg += CRLF + QStringLiteral("Funkció: ") + lepes;
        throw Exception(szoveg + CRLF + QStringLiteral("Hibaüzenet:") + CRLF + ExceptionMessage(e));
    }
    if (ablak)
        ablak->setEnabled(true);
    Statusz_Uzenet(QString(), false);
}

// A non-null Lista, even an empty one, takes precedence, and BemenoTabla and KulcsMezo are then
// ignored. A table passed in by the caller is left in place. Its key column must hold integer
// codes, as the batches compare it with an integer array.
void Napi_Zaro_Ar_Megallapitas(const QString& BemenoTabla, const QString& KulcsMezo, QLabel* StatuszLabel,
                               QString& EredmenyTabla, const QStringList* Lista,
                               const TVirelCikkNapiZaroArMegallapitoProgressProc& ProgressProc, const QDate& Zaronap)
{
    TVirelCikkNapiZaroArMegallapito a;
    if (Lista) {
        a.Bemeno_Tabla_Krealasa(*Lista);
    } else {
        a.Bemeno_TablaNev = BemenoTabla;
        a.Bemeno_MezoNev = KulcsMezo;
    }
    a.KezdoDatum = KErtekelesKezdete;
    a.VegDatum = Zaronap;
    a.StatuszLabel = StatuszLabel;
    a.ProgressProc = ProgressProc;
    // The input table made of the list goes with the run, also after an error.
    TRestoreGuard torles([&] {
        // The guard is declared after a, so it is destroyed first and can still read the table
        // name from it.
        if (Lista)
            Kapcsolat()->ExecSQL(QStringLiteral("drop table if exists ") + a.Bemeno_TablaNev);
    });
    a.CikkEgyebArGenerator(EredmenyTabla);
}

int Eredmeny_Oszlop_Darab() { return int(std::size(KLeirok)); }

// Index runs from 0 to 12 and anything else raises. The captions are decoded as UTF-8 for their
// accented letters, while the names are plain ASCII.
void Eredmeny_Oszlop_Leiro(int Index, QString& Nev, QString& Felirat, int& Szelesseg)
{
    if (Index < 0 || Index >= Eredmeny_Oszlop_Darab())
        throw Exception(QStringLiteral("Érvénytelen leíró index!"));
    Nev = QStringLiteral("vcam_") + QString::fromLatin1(KLeirok[Index].Nev);
    Felirat = QString::fromUtf8(KLeirok[Index].Felirat);
    Szelesseg = KLeirok[Index].Szelesseg;
}

QString Eredmeny_Oszlop_Nev(int Index)
{
    QString nev, felirat;
    int szelesseg = 0;
    Eredmeny_Oszlop_Leiro(Index, nev, felirat, szelesseg);
    return nev;
}

void Eredmeny_Mezok_Beallitasa(TDataSet* Query, const QString& EredmenyTabla)
{
    // The first descriptor's column stands for the whole set: if it is there, the fields count as
    // created and their captions and visibility are not touched again.
    if (Query->FindField(QStringLiteral("vcam_cikk_kod")))
        return;
    TervixQuery::CreateFieldsFromSQL(Query, Query, QStringLiteral("select * from ") + EredmenyTabla);
    for (int i = 0; i < Eredmeny_Oszlop_Darab(); ++i) {
        QString nev, felirat;
        int szelesseg = 0;
        Eredmeny_Oszlop_Leiro(i, nev, felirat, szelesseg);
        // The result also has columns without a descriptor, such as sum_valtozas and cikk_raktar;
        // this loop does not change their fields.
        if (TField* f = Query->FindField(nev)) {
            f->SetDisplayLabel(felirat);
            f->SetVisible(szelesseg != -1);
        }
    }
}

void Eredmeny_Oszlopok_Gridbe(TcxGridDBTableView* View)
{
    TGridColumns oszlopok;
    for (int i = 0; i < Eredmeny_Oszlop_Darab(); ++i) {
        QString nev, felirat;
        int szelesseg = 0;
        Eredmeny_Oszlop_Leiro(i, nev, felirat, szelesseg);
        // Example: tetel_ar becomes the field vcam_tetel_ar in the column col_vcam_tetel_ar, 64
        // wide and visible. The hidden mark -1 is turned into width 0 with visibility off, so it
        // does not reach the grid as a width.
        oszlopok.push_back({nev, felirat, QStringLiteral("col_") + nev, szelesseg == -1 ? 0 : szelesseg, szelesseg != -1});
    }
    AddGridColumns(View, oszlopok);
}

// An empty name is accepted, so a caller can use this after a failed run too. Without a live
// connection it does nothing, where Kapcsolat would raise; the server drops temporary tables
// itself when their session ends.
void Eredmeny_Tabla_Torlese(const QString& EredmenyTabla)
{
    if (!EredmenyTabla.isEmpty() && GlobalPgConnection && GlobalPgConnection->Connected())
        GlobalPgConnection->ExecSQL(QStringLiteral("drop table if exists ") + EredmenyTabla);
}

}  // namespace Virel_Cikk_Ar_Megallapito
