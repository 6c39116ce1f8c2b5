/*
 * Forecasts the stock of articles from their open charges and open orders and lists those that
 * will run short. HibasCikkLista_SQL builds a chain of CTEs giving the dated movements per
 * article; HibasCikkLista runs through them and fills one shared in-memory table, while
 * KeszletMinimumAlatt_SQL extends the same chain so that the database does the running sum.
 * TCheckJovoForm shows the shared table and refills it on refresh. From there THasonloForm lists
 * interchangeable articles, and both forms hand an article's key to Cikk_Jovo_MegmutatasProc.
 */
#include "purchasing/orders/checkjovo.h"

#include "purchasing/orders/beszerzesprofil.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/db/datasource.h"
#include "platform/db/params.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmelemzogrid.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QPointer>

#include <memory>
#include <vector>
#include "platform/core/utf8.h"

namespace CheckJovo {

// The parameters used when Problemas_Cikkek_Megnyitas opens the list without asking for a filter.
THibasCikkLista_Params HibasCikkLista_Default;
// A hook for showing one article's movements, called with the article's key. It is empty until
// something is assigned, and the forms test it before calling.
std::function<void(int)> Cikk_Jovo_MegmutatasProc;

namespace {

// The same text goes into select lists and into group by clauses, so it may hold plain columns
// only, no aliases or aggregates. cegkod is present only with stock kept per company, and readers
// must check the same condition.
QString CikkMezok()
{
    QString s = L("cikk.raktar, cikk.cikkszam, cikk.nev, cikk.x, cikk.y, cikk.minimum, cikk.szalirany, cikk.suly");
    if (TervixCommonTools::IsTobbCegesKeszlet())
        s += L(", cikk.cegkod");
    return s;
}

// The one result table of the program run.
QPointer<TTervixClientDataSet> g_Eredmeny;
// Owns the table; g_Eredmeny is the pointer handed out. Callers must not delete what they get.
std::unique_ptr<TTervixClientDataSet> g_EredmenyTulaj;

TTervixClientDataSet* EredmenyTabla()
{
    // Built at the first call and then reused, so a new run replaces the content that an open form
    // is showing.
    if (!g_Eredmeny) {
        g_EredmenyTulaj = std::make_unique<TTervixClientDataSet>();
        g_Eredmeny = g_EredmenyTulaj.get();
        TTervixClientDataSet* t = g_Eredmeny;
        t->FieldDefs().Add(L("KOD"), ftInteger);
        t->FieldDefs().Add(L("cikkszam"), ftWideString, 10);
        t->FieldDefs().Add(L("nev"), ftWideString, 100);
        t->FieldDefs().Add(L("minimum"), ftFloat);
        t->FieldDefs().Add(L("X"), ftFloat);
        t->FieldDefs().Add(L("y"), ftFloat);
        t->FieldDefs().Add(L("suly"), ftFloat);
        t->FieldDefs().Add(L("szalirany"), ftWideString, 100);
        t->FieldDefs().Add(L("cikk_papergroup"), ftInteger);
        t->FieldDefs().Add(L("datum"), ftDate);
        t->FieldDefs().Add(L("nap"), ftInteger);
        t->FieldDefs().Add(L("cegkod"), ftInteger);
        t->FieldDefs().Add(L("cikk_raktar"), ftFloat);
        t->FieldDefs().Add(L("terhel"), ftFloat);
        t->FieldDefs().Add(L("rendel"), ftFloat);
        t->FieldDefs().Add(L("zdb"), ftFloat);
        t->FieldDefs().Add(L("zdb_1het"), ftFloat);
        t->FieldDefs().Add(L("taska"), ftWideMemo);
        t->FieldDefs().Add(L("programban"), ftDateTime);
        // The fields have to be defined before this call, which creates the dataset from them.
        t->CreateDataSet();
    }
    return g_Eredmeny;
}

// The sums of one article while the movements are read. db holds the net movement up to today,
// db_1het up to seven days ahead, so the second includes the first. terhel and rendel are totals
// over all dates.
struct TGyujto {
    double db = 0, db_1het = 0, terhel = 0, rendel = 0;
    QString taska;
    QVariant programban;
};

}  // namespace

// Returns only the "with" chain ending in __adatrnum; the caller must append a select or further
// CTEs. On wrong input it shows the error and returns false, leaving aSQL empty. Params has to be
// bound before the query is opened.
bool HibasCikkLista_SQL(const THibasCikkLista_Params& aParams, QString& aSQL, TKXRangeParams& Params)
{
    aSQL.clear();
    Params.clear();
    const QString mezok = CikkMezok();
    QString feltetel;
    const QString tartomany = aParams.Tartomany.trimmed();
    if (!tartomany.isEmpty()) {
        TKXRange r;
        QString hiba;
        kxrangeparser::ParseRange(tartomany, r, false, false, hiba);
        if (!hiba.isEmpty()) {
            frmTervixMsgDialog::TervixErrorMessage(hiba);
            return false;
        }
        QString s;
        kxrangeparser::RangeToSQLParams(r, L("cikk.cikkszam"), 1, QString(), nullptr, s, Params);
        // The condition is glued behind an existing where clause in both __terhel and __rendel, so
        // each part of it must begin with "and".
        feltetel += s;
    }
    // Without the paper group filter the column is a typed NULL, so the later CTEs can select and
    // group by it in either case.
    QString papercsoport = L(" cast(NULL as integer) as cikk_papergroup ");
    if (BeszerzesProfil::TekercsCimkes() && !aParams.PapirCsoportok.trimmed().isEmpty()) {
        QStringList lista;
        for (const QString& elem : aParams.PapirCsoportok.split(u',')) {
            bool ok = false;
            // Each element is converted to a number and written back, so nothing but digits
            // reaches the statement: "12, 7" becomes in (12,7). An empty element, as in "12,,7",
            // is an error.
            const int n = elem.trimmed().toInt(&ok);
            if (!ok || n < 0) {
                frmTervixMsgDialog::TervixErrorMessage(L("Hibás papírcsoport(ok)!"));
                return false;
            }
            lista << QString::number(n);
        }
        papercsoport = L(" cikk.cikk_papergroup ");
        feltetel += L(" and ") + L(" cikk.cikk_papergroup ") + L(" in (") + lista.join(u',') + L(")");
    }

    QStringList s;
    // Open charges: those with an article and a state below 3. The orders below use the same
    // limit.
    s << L(" with  __terhel as ( ") << L(" select terhel.*, ") + papercsoport + L(" from terhel ")
      << L(" left join cikk on cikk.kod = terhel.cikk ")
      << L(" where (terhel.cikk > 0) and (terhel.allapot < 3) ") + feltetel + L(" ), ");
    s << L(" __rendel as ( ") << L(" select rendal.*, ") + papercsoport + L("  from rendal ")
      << L(" left join cikk on cikk.kod = rendal.cikk ")
      << L(" where (rendal.allapot < ") + L("3") + L(")") + feltetel + L(" ), ");
    // The job bags an article appears in, through charges or orders. The plain union drops a job
    // bag found on both sides, so the joined list names it once.
    s << L(" __taskak as ( ") << L(" select __terhel.cikk, taska.taskaszam from __terhel ")
      << L(" inner join taska on taska.szam = __terhel.taska ") << L(" group by __terhel.cikk, taska.taskaszam ")
      << L(" union ") << L(" select __rendel.cikk, taska.taskaszam from __rendel ")
      << L(" inner join taska on taska.szam = __rendel.taska ") << L(" group by __rendel.cikk, taska.taskaszam ")
      << L(" ), ");
    s << L(" __taskak_agg as ( ")
      << L(" select __taskak.cikk, ") +
             TervixQuery::SQLStringAgg(L("__taskak.taskaszam"), L(", "), L("order by __taskak.taskaszam")) +
             L(" as taskaszamok")
      << L(" from __taskak ") << L(" group by __taskak.cikk ") << L(" ), ");
    // The earliest time among the active, unfinished termel rows that share a tag with one of the
    // article's charges.
    s << L(" __programban as ( ") << L(" select __terhel.cikk, min(termel.idopont) as idopont from __terhel ")
      << L(" inner join termel on __terhel.tag = termel.tag ")
      << L(" where termel.ok = False and termel.x_aktiv=true ") << L(" group by __terhel.cikk ") << L(" ) ");
    // What is left of the charges per article and day, negative in sdb because it leaves the
    // stock. A charge of 500 with 200 issued gives sdb -300 and terhel 300.
    s << L(" ,__adat as ( ")
      << L(" select __terhel.cikk, datum, 2 irany, -1*sum(db-dbok) as sdb, sum(db-dbok) as terhel, ")
      << L(" cast(0 as float) as rendel, ") << L(" ta.taskaszamok, ") << L(" pr.idopont, ")
      << L(" __terhel.cikk_papergroup, ") + mezok << L(" from __terhel ")
      << L(" inner join cikk on cikk.kod=__terhel.cikk ")
      << L(" left join __taskak_agg ta on ta.cikk = __terhel.cikk ")
      << L(" left join __programban pr on pr.cikk = __terhel.cikk ")
      << L(" group by __terhel.cikk, datum, irany, ta.taskaszamok, pr.idopont, __terhel.cikk_papergroup, ") + mezok;
    // A union matches columns by position and takes the names from the first select. The zero here
    // therefore lands in terhel, the open quantity in rendel and szallitas in datum, whatever the
    // aliases in this half say. An order of 1000 with 400 delivered gives sdb 600.
    s << L("union ")
      << L(" select __rendel.cikk, szallitas, 1 irany, sum(mennyiseg-keszdb) as  sdb, cast(0 as float), ")
      << L(" sum(mennyiseg-keszdb)as terhel, ") << L(" ta.taskaszamok, ")
      << L(" cast(null as timestamp) as idopont, ") << L(" __rendel.cikk_papergroup, ") + mezok + L(" from __rendel ")
      << L("inner join cikk on cikk.kod= __rendel.cikk ") << L(" left join __taskak_agg ta on ta.cikk = __rendel.cikk ")
      << L("group by __rendel.cikk, szallitas, irany, ta.taskaszamok, idopont, __rendel.cikk_papergroup, ") + mezok +
             L(" order by cikk, datum, irany) ");
    // Numbers the movements in the order the running stock needs. Within a day irany 1, the
    // deliveries, comes before irany 2, the charges, so goods arriving that day cover that day's
    // use.
    s << L(", __adatrnum as ( ") << L(" SELECT *, ") << L(" row_number() OVER (order by cikk, datum, irany) as _rownum ")
      << L(" from __adat ") << L(" ) ");
    aSQL = s.join(u'\n');
    return true;
}

// Binds the values HibasCikkLista_SQL collected; call it on a query made from that same SQL,
// before Open.
void ParameterekBeallitasa(TTervixQuery* Query, const TKXRangeParams& Params)
{
    for (const TKXRangeParam& p : Params)
        Query->ParamByName(p.Name)->SetAsString(p.Value.toString());
}

// Adds up each article's movements from its present stock and records the first day it drops below
// zero. With 100 in stock, a charge of 150 today and an order of 80 due in three days, the stock
// runs 100, -50, 30: the article is listed with today's date, zdb -50 and zdb_1het 30. The
// returned table stays owned here.
TTervixClientDataSet* HibasCikkLista(const THibasCikkLista_Params& aParams)
{
    TTervixClientDataSet* t = EredmenyTabla();
    t->Close();
    QString sql;
    TKXRangeParams params;
    if (!HibasCikkLista_SQL(aParams, sql, params)) {
        // On wrong input the caller still gets an open, empty table rather than null.
        t->Open();
        t->EmptyDataSet();
        return t;
    }
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, sql + L("\n select * from __adatrnum order by _rownum ")));
    ParameterekBeallitasa(q.get(), params);
    q->Open();
    t->Open();
    t->EmptyDataSet();

    const QDate ma = QDate::currentDate();
    const QDate het = ma.addDays(7);
    const bool tobbCeg = TervixCommonTools::IsTobbCegesKeszlet();
    // One pass in _rownum order: the running stock per article.
    std::vector<int> sorrend;
    QHash<int, TGyujto> gyujtok;
    QHash<int, bool> felvett;
    TField* fCikk = q->FBN(L("cikk"));
    TField* fDatum = q->FBN(L("datum"));
    TField* fSdb = q->FBN(L("sdb"));
    TField* fIrany = q->FBN(L("irany"));
    TField* fTerhel = q->FBN(L("terhel"));
    TField* fRendel = q->FBN(L("rendel"));
    TField* fIdopont = q->FBN(L("idopont"));
    TField* fTaskak = q->FBN(L("taskaszamok"));
    TField* fRaktar = q->FBN(L("raktar"));
    int elozo = 0;
    bool elso = true;
    double futo = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        const int cikk = fCikk->AsInteger();
        // A new article starts again from its own stock. The elso flag is needed because the first
        // key could equal the initial 0 of elozo.
        if (elso || cikk != elozo) {
            futo = fRaktar->AsFloat();
            elozo = cikk;
            elso = false;
            sorrend.push_back(cikk);
        }
        const double sdb = fSdb->AsFloat();
        futo += sdb;
        const QDate nap = fDatum->AsVariant().toDateTime().date();
        TGyujto& g = gyujtok[cikk];
        // Overdue movements count as if they happened today.
        if (nap <= ma)
            g.db += sdb;
        if (nap <= het)
            g.db_1het += sdb;
        if (fIrany->AsInteger() == 2)
            g.terhel += fTerhel->AsFloat();
        else
            g.rendel += fRendel->AsFloat();
        // Order rows carry no time, so an empty value must not wipe out the one a charge row
        // brought.
        if (!fIdopont->IsNull())
            g.programban = fIdopont->AsVariant();
        if (!fTaskak->AsString().isEmpty())
            g.taska = fTaskak->AsString();
        // Only the first shortage is recorded. Later rows of the article still change its totals,
        // but not its date.
        if (futo < 0 && !felvett.contains(cikk)) {
            felvett.insert(cikk, true);
            t->Append();
            t->FieldByName(L("KOD"))->SetAsInteger(cikk);
            if (tobbCeg)
                t->FieldByName(L("cegkod"))->SetAsInteger(q->FBN(L("cegkod"))->AsInteger());
            t->FieldByName(L("cikkszam"))->SetAsString(q->FBN(L("cikkszam"))->AsString());
            t->FieldByName(L("cikk_papergroup"))->SetAsVariant(q->FBN(L("cikk_papergroup"))->AsVariant());
            t->FieldByName(L("nev"))->SetAsString(q->FBN(L("nev"))->AsString());
            t->FieldByName(L("minimum"))->SetAsFloat(q->FBN(L("minimum"))->AsFloat());
            t->FieldByName(L("szalirany"))->SetAsString(q->FBN(L("szalirany"))->AsString());
            t->FieldByName(L("X"))->SetAsFloat(q->FBN(L("x"))->AsFloat());
            t->FieldByName(L("y"))->SetAsFloat(q->FBN(L("y"))->AsFloat());
            t->FieldByName(L("suly"))->SetAsFloat(q->FBN(L("suly"))->AsFloat());
            t->FieldByName(L("datum"))->SetAsVariant(nap);
            t->FieldByName(L("cikk_raktar"))->SetAsFloat(fRaktar->AsFloat());
            // Days until the shortage, 0 when it is today or already past: on the 10th a shortage
            // on the 13th gives 3.
            t->FieldByName(L("nap"))->SetAsInteger(nap <= ma ? 0 : int(ma.daysTo(nap)));
            t->Post();
        }
    }
    // The totals are written in a second pass because an article's row is appended at its first
    // shortage, when its later movements have not been read yet.
    for (int cikk : sorrend) {
        if (!felvett.contains(cikk) || !t->Locate(L("KOD"), cikk, {}))
            continue;
        const TGyujto& g = gyujtok[cikk];
        t->Edit();
        const double raktar = t->FieldByName(L("cikk_raktar"))->AsFloat();
        t->FieldByName(L("zdb"))->SetAsFloat(raktar + g.db);
        t->FieldByName(L("zdb_1het"))->SetAsFloat(raktar + g.db_1het);
        t->FieldByName(L("terhel"))->SetAsFloat(g.terhel);
        t->FieldByName(L("rendel"))->SetAsFloat(g.rendel);
        t->FieldByName(L("taska"))->SetAsString(g.taska);
        t->FieldByName(L("programban"))->SetAsVariant(g.programban);
        t->Post();
    }
    t->First();
    return t;
}

// Does the running sum in SQL and filters by zero and minimum stock. It returns a complete
// statement, and false when the common part rejects its input. Params must be bound by the caller.
// Forma only chooses how the article's last row number is found; the result is the same.
bool KeszletMinimumAlatt_SQL(const THibasCikkLista_Params& aParams, const TKeszletMinimumAlatt_Szuro& aSzuro,
                             QString& aSQL, TKXRangeParams& Params, TMaxRownumForma Forma)
{
    QString alap;
    if (!HibasCikkLista_SQL(aParams, alap, Params))
        return false;
    QStringList s;
    s << alap;
    // Since _rownum is unique, the window sum grows row by row, even for movements of the same
    // day.
    s << L(", __sum1 as ( ") << L(" select *, ") << L(" sum(") << L(" coalesce(sdb, 0.0) ") << L(" ) ")
      << L(" OVER (PARTITION BY cikk ORDER BY _rownum) AS _sum_db ") << L(" from __adatrnum) ");
    // The stock after each movement. With 100 in stock, a minimum of 50 and movements of -30 and
    // -40 it is 70, then 30, so the second row is below the minimum but not below zero.
    s << L(", __sum2 as ( ") << L(" select *, coalesce(_sum_db, 0.0) + coalesce(raktar, 0.0) as akt_keszlet from __sum1 ")
      << L(" ) ");
    // The article's last row number: one window over the article instead
    // of a correlated max() per row, which reads __sum1 once for every row.
    s << L(", __sum3 as ( ") << L(" select *, ") << L(" (coalesce(akt_keszlet, 0.0) < 0.0) as _zero_alatt, ")
      << L(" (coalesce(akt_keszlet, 0.0) < coalesce(minimum, 0.0)) as _min_alatt, ")
      << (Forma == TMaxRownumForma::Ablakfuggveny
              ? L(" max(_rownum) OVER (PARTITION BY cikk) as max_rownum ")
              : L(" (select max(__sum1._rownum) from __sum1 where __sum1.cikk = __sum2.cikk) as max_rownum "))
      << L(" from __sum2) ");
    QString c;
    // The conditions are joined with "or". The positive minimum and the last row restrict the
    // minimum test alone: a dip below zero counts on whichever row it happens.
    if (aSzuro.NullaAlatt)
        c = L("_zero_alatt ");
    if (aSzuro.MinimumAlatt) {
        if (!c.isEmpty())
            c += L(" or ");
        c += L(" (_min_alatt ");
        if (aSzuro.CsakPozitivMinimum)
            c += L(" and (coalesce(minimum, 0.0) > 0.0) ");
        // Keeps the minimum test to the article's last movement, so a shortage that a later
        // delivery makes good is not reported.
        if (aSzuro.ListaVegen)
            c += L(" and (max_rownum = _rownum) ");
        c += L(")");
    }
    if (!c.isEmpty())
        c = L("(") + c + L(")");
    // The articles with at least one matching row. With no condition chosen, every article that
    // has movements is kept.
    s << L(", __sum3_cikkek as ( ") << L(" select distinct cikk from __sum3 ")
      << L(" where True ") + (c.isEmpty() ? QString() : L(" and (") + c + L(")")) + L(" order by cikk) ");
    // The row's day against today in whole days (datum is a time stamp on charges).
    s << L(" select *, (cast(datum as date) - current_date) as nap from __sum3 where ")
      << L(" __sum3.cikk in ( ") << L(" select cikk from __sum3_cikkek ) ") +
             ((!aSzuro.Reszletek && !c.isEmpty()) ? L(" and (") + c + L(")") : QString()) + L(" order by _rownum ");
    aSQL = s.join(u'\n');
    return true;
}

// The list is calculated before the form appears. The form is destroyed on return, while the
// shared table lives on.
void Problemas_Cikkek_Megnyitas()
{
    std::unique_ptr<TCheckJovoForm> f(CreateForm<TCheckJovoForm>(nullptr));
    f->SetLista(HibasCikkLista(HibasCikkLista_Default));
    f->ShowModal();
}

// Builds the columns in the order given. Captions are read as UTF-8 for the accented letters,
// field names as Latin-1; a column without a format gets an empty one.
TcxGridDBTableView* Nezet(TcxGrid* Grid, const QString& Nev, TDataSource* ds,
                          std::initializer_list<TNezetOszlop> Oszlopok)
{
    TGridColumns oszlopok;
    for (const TNezetOszlop& o : Oszlopok)
        oszlopok.push_back({.FieldName = QLatin1String(o.Mezo),
                            .Caption = QString::fromUtf8(o.Felirat),
                            .DisplayFormat = o.Formatum ? QString::fromLatin1(o.Formatum) : QString()});
    return CreateGridView(Grid, Nev, ds, oszlopok, {.GroupByBox = true, .ColumnPrefix = QStringLiteral("col_")});
}

}  // namespace CheckJovo

namespace {

// The program's formats of a quantity and of a date with its time.
constexpr const char* CMennyiseg = ",0.####";
constexpr const char* CIdopont = "yyyy.mm.dd. hh:nn";

}  // namespace

TCheckJovoForm::TCheckJovoForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // Must exist before Nezet receives it below, just as Grid must first be created by setupUi.
    // The dataset is attached later by SetLista.
    dsLista = new TDataSource(this);
    setupUi(this);
    tvLista = CheckJovo::Nezet(Grid, L("tvLista"), dsLista,
                    {{"cikkszam", "Cikkszám"}, {"nev", "Megnevezés"}, {"X", "X"}, {"y", "Y"}, {"suly", "Tömeg"},
                     {"szalirany", "Szálirány"}, {"cikk_papergroup", "Paper Group"}, {"datum", "Első probléma"},
                     {"nap", "Nap"}, {"cegkod", "Cég"}, {"cikk_raktar", "Akt. készlet", CMennyiseg},
                     {"rendel", "Rendelés", CMennyiseg}, {"terhel", "Terhelés", CMennyiseg},
                     {"zdb", "Záró (akt. nap)", CMennyiseg}, {"zdb_1het", "Záró", CMennyiseg},
                     {"programban", "Programban", CIdopont}, {"taska", "Táskaszámok"}});
    tvLista->DataController()->KeyFieldNames = L("KOD");
    if (TcxGridDBColumn* c = tvLista->GetColumnByFieldName(L("cikkszam")))
        c->SetSortOrder(soAscending);
    // Puts the closing day in the caption, the same seven days ahead that HibasCikkLista uses for
    // zdb_1het. It is set once, when the form is created.
    if (TcxGridDBColumn* c = tvLista->GetColumnByFieldName(L("zdb_1het")))
        c->SetCaption(L("Záró (") + QDate::currentDate().addDays(7).toString(L("yy.MM.dd")) + L(")"));
    if (TcxGridDBColumn* c = tvLista->GetColumnByFieldName(L("cegkod")))
        c->SetVisible(TervixCommonTools::IsTobbCegesKeszlet());
    const bool tekercs = BeszerzesProfil::TekercsCimkes();
    if (!tekercs)
        if (TcxGridDBColumn* c = tvLista->GetColumnByFieldName(L("cikk_papergroup")))
            c->SetVisible(false);
    // The field appears only where HibasCikkLista_SQL takes the paper groups into account.
    edPapirCsoport->setVisible(tekercs);
    lblPapirCsoport->setVisible(tekercs);
    edPapirCsoport->setToolTip(L("Papír csoportok, vesszővel elválasztva"));
    ElemzoGrid1 = new TElemzoGrid(this);
    ElemzoGrid1->setObjectName(L("ElemzoGrid1"));
    ElemzoGrid1->SetGridNev(L("CHECKJOVOFORM_GRID"));
    ElemzoGrid1->setFixedHeight(36);
    elemzoHely->addWidget(ElemzoGrid1);
    ElemzoGrid1->InitFrame(Grid, this, false);
    connect(btnFrissites, &QPushButton::clicked, this, [this] { btnFrissitesClick(); });
    connect(btnHasonlo, &QPushButton::clicked, this, [this] { btnHasonloClick(); });
    connect(btnTerhelesek, &QPushButton::clicked, this, [this] { btnTerhelesekClick(); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TCheckJovoForm::~TCheckJovoForm() = default;

// Keeps the pointer without taking ownership.
void TCheckJovoForm::SetLista(TTervixClientDataSet* aLista)
{
    Lista = aLista;
    dsLista->SetDataSet(aLista);
}

void TCheckJovoForm::btnFrissitesClick()
{
    // Closed before the recalculation, since HibasCikkLista normally refills this same table.
    if (Lista)
        Lista->Close();
    SetLista(CheckJovo::HibasCikkLista({edTartomany->Text().trimmed(), edPapirCsoport->Text().trimmed()}));
}

void TCheckJovoForm::btnHasonloClick()
{
    if (Lista && Lista->Active() && !Lista->IsEmpty())
        Hasonlo::Hasonlo_Cikkek_Megnyitas(Lista->FieldByName(L("KOD"))->AsInteger());
}

void TCheckJovoForm::btnTerhelesekClick()
{
    if (Lista && Lista->Active() && !Lista->IsEmpty() && CheckJovo::Cikk_Jovo_MegmutatasProc)
        CheckJovo::Cikk_Jovo_MegmutatasProc(Lista->FieldByName(L("KOD"))->AsInteger());
}

// Finds the articles with the same type, size, grain and weight as the given one. The coalesce
// calls make a missing value equal to 0 or to empty text, as null never equals null in a join; an
// article with no y thus matches one with y 0. The article itself is excluded.
THasonloForm::THasonloForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Hasonlok = CreateTervixQuery(this, QStringList{L("select cikk2.kod, cikk2.nev, cikk2.cikkszam, cikk2.raktar"),
                                                   L("from cikk"), L("inner join cikk cikk2 on "),
                                                   L("coalesce(cikk.tipus, 0) = coalesce(cikk2.tipus, 0) and "),
                                                   L("coalesce(cikk.x,0)=coalesce(cikk2.x,0) and "),
                                                   L("coalesce(cikk.y,0)=coalesce(cikk2.y,0) and"),
                                                   L("coalesce(cikk.szalirany, '') = coalesce(cikk2.szalirany, '') and "),
                                                   L("coalesce(cikk.suly,0)=coalesce(cikk2.suly,0) and "),
                                                   L("cikk2.kod<>cikk.kod"), L("where cikk.kod=:kod"),
                                                   L("order by cikk2.nev")}
                                           .join(u'\n'));
    dsHasonlok = new TDataSource(this);
    dsHasonlok->SetDataSet(Hasonlok);
    setupUi(this);
    tvHasonlok = CheckJovo::Nezet(Grid, L("tvHasonlok"), dsHasonlok,
                       {{"cikkszam", "Cikkszám"}, {"nev", "Megnevezés"}, {"raktar", "Készlet"}});
    tvHasonlok->DataController()->KeyFieldNames = L("kod");
    // The query is opened only on showing, so kod must be set between creating the form and
    // ShowModal. Closing it first makes sure the current kod is used.
    OnShow = [this](QObject*) {
        Hasonlok->Close();
        Hasonlok->Open();
        // Set after opening, when the result's fields can be found; a field that is not numeric is
        // left as it is.
        if (TField* f = Hasonlok->FindField(L("raktar")))
            if (auto* ff = qobject_cast<TNumericField*>(f))
                ff->SetDisplayFormat(L(",0.00"));
    };
    OnClose = [this](QObject*, TCloseAction&) { Hasonlok->Close(); };
    connect(btnTerhelesek, &QPushButton::clicked, this, [this] {
        if (Hasonlok->Active() && !Hasonlok->IsEmpty() && CheckJovo::Cikk_Jovo_MegmutatasProc)
            CheckJovo::Cikk_Jovo_MegmutatasProc(Hasonlok->FBN(L("kod"))->AsInteger());
    });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

THasonloForm::~THasonloForm() = default;

namespace Hasonlo {

void Hasonlo_Cikkek_Megnyitas(int aCikk)
{
    std::unique_ptr<THasonloForm> f(CreateForm<THasonloForm>(nullptr));
    // Has to come before ShowModal, whose OnShow opens the query with this key.
    f->Hasonlok->ParamByName(L("kod"))->SetAsInteger(aCikk);
    f->ShowModal();
}

}  // namespace Hasonlo
