/*
 * Computes the moving average price and running quantity of articles over their voucher lines from
 * a start date, and stores both on the lines (bizal) and the average on the article (cikk). A list
 * of articles runs in batches that pass by articles whose stored fingerprint still matches; a
 * failed batch is redone article by article through Halmoz, and both ways share the walk in
 * AtlagarHalmozas. The object keeps its article, start date, connection, debug flags and SQL texts
 * between calls, so article and date must be set first. Other routines restore line values, test
 * the walk and find negative stock.
 */
#include "stock/items/valuation/halmozo.h"

#include "base/kxpgsqltools.h"
#include "base/kxrangeparser.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/params.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgrows.h"
#include "platform/db/pgtransaction.h"
#include "ui/kxdebugtools.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QtEndian>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

using TervixRovid::CRLF;

using TervixRovid::R4;

QString DatumPontokkal(TDateTime D) { return FormatDateTime(QStringLiteral("yyyy.mm.dd"), D); }

// Holder of the one shared instance. The function-local static is made on first use, so it does
// not depend on the order in which the program's globals are constructed; it stays null until
// GetCikkErtekHalmozo fills it.
std::unique_ptr<TTervixCikkErtekHalmozo>& Peldany()
{
    static std::unique_ptr<TTervixCikkErtekHalmozo> p;
    return p;
}

// Milliseconds to the day fraction that TDateTime counts in: 43200000 ms, half a day, gives 0.5.
TDateTime Eltelt(const QElapsedTimer& T) { return double(T.elapsed()) / 86400000.0; }

}  // namespace

// --- TTervixCikkErtekHalmozo -------------------------------------------------------

TTervixCikkErtekHalmozo::TTervixCikkErtekHalmozo(QObject* Owner) : QObject(Owner)
{
    // One query serves both lookups: the two boolean parameters switch one side of the "or" on and
    // the other off, so CikkMegnyitas has to set both on each call.
    FCikkQ = UjQuery(QStringLiteral("select kod, cikkszam, halmozott, ubear, ubed from cikk where "
                                    " ((:kod_b) and (kod = :kod)) or  ((:cikkszam_b) and (cikkszam = :cikkszam))"));
    // Q1 leaves the line's own value alone; Q2 below also rewrites ertek and is for the lines the
    // walk re-prices.
    FBizUpdateQ1 =
        UjSQL(QStringLiteral("update bizal set hertek = :hErtek, hmennyiseg = :hMennyiseg where id = :id "));
    FBizUpdateQ2 = UjSQL(QStringLiteral(
        "update bizal set hertek = :hErtek, hmennyiseg = :hMennyiseg, ertek = :Ertek where id = :id "));
    FBizErtekUpdateQ1 = UjSQL(QStringLiteral("update bizal set ertek = :Ertek where id = :id "));
    // This text and FListaQ's are filled in by SQLBeallitas, because the accumulation order
    // depends on settings that can change after construction.
    FUtolsoTetelDatumQ = UjQuery(QString());
    FListaQ = UjQuery(QString());
    FNegaQuery = UjSQL(QStringLiteral("update bizal set hnegamennyiseg = :hnega where id = :id"));
    // The row lock of the single-article run. It lasts until the surrounding transaction ends, so
    // the query has to run inside one.
    FCikkZarQ = UjQuery(QStringLiteral("select kod, halmozott from cikk where kod = :kod for update"));
    FCikkUpdateQ = UjSQL(QStringLiteral("update cikk set halmozott = :h where kod = :kod"));
    // Gets its text from CreateDebugTable, since the table's name and columns are not known before
    // that.
    FTmpInsertQ = UjSQL(QString());
    PrepareQueries();
}

TTervixCikkErtekHalmozo::~TTervixCikkErtekHalmozo()
{
    for (TTervixQuery* q : findChildren<TTervixQuery*>(Qt::FindDirectChildrenOnly)) {
        try {
            q->Close();
        } catch (...) {
            // The destructor never raises: a query that cannot close is dropped.
        }
    }
}

// The new query becomes a child of this object. SetKapcsolat, CloseQueries and PrepareQueries find
// their queries through findChildren, so one made without this owner is missed by all three.
TTervixQuery* TTervixCikkErtekHalmozo::UjQuery(const QString& SQL)
{
    TTervixQuery* q = CreateTervixQuery(this, SQL);
    if (FKapcsolat)
        q->SetConnection(FKapcsolat);
    return q;
}

TTervixExecSQL* TTervixCikkErtekHalmozo::UjSQL(const QString& SQL)
{
    auto* q = new TTervixExecSQL(this);
    q->SetSQLText(SQL);
    if (FKapcsolat)
        q->SetConnection(FKapcsolat);
    return q;
}

// Closes the queries before the connection changes under them, then hands the new one to the
// existing children; later ones pick it up in UjQuery and UjSQL. The two queries of the
// negative-stock check have no owner and keep the connection they got in
// Negativba_Meno_Keszlet_Inicializalas.
void TTervixCikkErtekHalmozo::SetKapcsolat(TPgConnection* Kapcsolat)
{
    PrepareQueries();
    FKapcsolat = Kapcsolat;
    for (TTervixQuery* q : findChildren<TTervixQuery*>(Qt::FindDirectChildrenOnly))
        q->SetConnection(Kapcsolat);
    for (TTervixExecSQL* q : findChildren<TTervixExecSQL*>(Qt::FindDirectChildrenOnly))
        q->SetConnection(Kapcsolat);
}

// Looks the article up by code or by number and takes over both from the row found. FCikkID and
// FCikkSzam change only after a hit, so a failed call leaves the earlier article selected. The
// code comes back from the database, not from the input: " 012 " is stored as "12".
void TTervixCikkErtekHalmozo::CikkMegnyitas(bool KodSzerint, const QString& Ertek)
{
    FCikkQ->Close();
    FCikkQ->ParamByName(QStringLiteral("kod_b"))->SetAsBoolean(KodSzerint);
    FCikkQ->ParamByName(QStringLiteral("cikkszam_b"))->SetAsBoolean(!KodSzerint);
    if (KodSzerint) {
        bool ok = false;
        const int kod = Ertek.trimmed().toInt(&ok);
        // Text that is no number raises below, before the query is opened; the 0 merely leaves the
        // parameter with a value.
        FCikkQ->ParamByName(QStringLiteral("kod"))->SetAsInteger(ok ? kod : 0);
        FCikkQ->ParamByName(QStringLiteral("cikkszam"))->SetAsString(QString());
        if (!ok)
            throw Exception(Format(QStringLiteral("A cikk azonosító (%s) nem található!"), {Ertek}));
    } else {
        FCikkQ->ParamByName(QStringLiteral("kod"))->SetAsInteger(0);
        FCikkQ->ParamByName(QStringLiteral("cikkszam"))->SetAsString(Ertek);
    }
    FCikkQ->Open();
    if (FCikkQ->IsEmpty()) {
        FCikkQ->Close();
        throw Exception(Format(KodSzerint ? QStringLiteral("A cikk azonosító (%s) nem található!")
                                          : QStringLiteral("A cikkszám (%s) nem található!"),
                               {Ertek}));
    }
    // On success FCikkQ stays open; CloseQueries leaves it out for that reason.
    FCikkID = FCikkQ->FBN(QStringLiteral("kod"))->AsString();
    FCikkSzam = FCikkQ->FBN(QStringLiteral("cikkszam"))->AsString();
}

void TTervixCikkErtekHalmozo::SetCikkID(const QString& Value) { CikkMegnyitas(true, Value); }

void TTervixCikkErtekHalmozo::SetCikkSzam(const QString& Value) { CikkMegnyitas(false, Value); }

// Creates the table on the first switch-on and drops it on switch-off. Switching on again keeps
// the existing table with its rows, which is why the self-test empties it for each day.
void TTervixCikkErtekHalmozo::SetUseDebugTable(bool Value)
{
    // The flag is set before the table is made, so a failed creation leaves the flag on without a
    // table; Elokeszites checks for that state.
    FUseDebugTable = Value;
    if (Value && FDebugTableName.isEmpty())
        CreateDebugTable();
    else if (!Value && !FDebugTableName.isEmpty())
        DropDebugTable();
}

TPgConnection* TTervixCikkErtekHalmozo::Kapcsolat() const { return FKapcsolat ? FKapcsolat : DefaultPgConnection(); }

void TTervixCikkErtekHalmozo::SetUseDebugOrder(bool Value)
{
    FUseDebugOrder = Value;
    // Emptying the list's SQL is what makes SQLBeallitas build the texts again with the new order.
    // The batch list needs no such step: it compares its text on each run.
    FListaQ->Close();
    FListaQ->SQL()->Clear();
}

// Detail messages go to the log only at a log level above 1; the main steps call Naploz directly.
void TTervixCikkErtekHalmozo::Nyomkovetes(const QString& Text)
{
    if (FNaplo_Mod > 1)
        TervixNaplo::Naploz(Text);
}

// Closes the result sets left from an earlier article but keeps FCikkQ, the row of the selected
// one.
void TTervixCikkErtekHalmozo::CloseQueries()
{
    for (TTervixQuery* q : findChildren<TTervixQuery*>(Qt::FindDirectChildrenOnly))
        if (q != FCikkQ)
            q->Close();
}

// Unlike CloseQueries this closes FCikkQ as well, as a change of connection needs.
void TTervixCikkErtekHalmozo::PrepareQueries()
{
    for (TTervixQuery* q : findChildren<TTervixQuery*>(Qt::FindDirectChildrenOnly))
        q->Close();
}

// Builds the list and the date query together, and only while the list has no text.
// SetUseDebugOrder is the way to have them built again.
void TTervixCikkErtekHalmozo::SQLBeallitas()
{
    if (FListaQ->SQL()->Count() > 0)
        return;
    Nyomkovetes(QStringLiteral("SQL-ek beállítása."));
    // The debug order follows the line ids; otherwise the lines come in the accumulation order,
    // with table names before the columns because the list joins several tables.
    const QString rend = FUseDebugOrder ? QStringLiteral(" order by bizal.id ")
                                        : Halmozo::Halmozasi_Sorrend_Order_By(false, true);
    FListaQ->SetSQLText(Halmozo::Halmozasi_Tetel_Lista_SQL(QString(), QString(),
                                                           QStringLiteral(" where bizal.cikk = :c "))
                        + QStringLiteral(" and bizfo.datum >= :d ") + CRLF + rend);
    // Relation 0 asks for the latest type-0 day before the given date.
    FUtolsoTetelDatumQ->SetSQLText(Halmozo::UtolsoBizonylatDatumSQL(0));
}

// Checks and clears the ground before a run: an article must be selected, old result sets are
// closed and the SQL texts are in place. It runs before a transaction is opened, so its errors
// leave nothing to undo.
void TTervixCikkErtekHalmozo::Elokeszites()
{
    if (FCikkID.isEmpty())
        throw Exception(QStringLiteral("A cikket meg kell adni!"));
    CloseQueries();
    SQLBeallitas();
    if (FUseDebugTable && FDebugTableName.isEmpty())
        throw Exception(QStringLiteral("A Debug tábla üzemmódhoz létre kell hoznia a táblát!"));
}

void TTervixCikkErtekHalmozo::ListaBeolvasas(TDateTime Tol, std::vector<TBizalSor>& Sorok,
                                             std::vector<QVariantList>* DebugSorok)
{
    // Reads the selected article's lines from Tol on, with no upper limit, into memory and closes
    // the query, so the updates that follow do not run against an open list.
    FListaQ->Close();
    FListaQ->ParamByName(QStringLiteral("c"))->SetAsInteger(FCikkID.toInt());
    FListaQ->ParamByName(QStringLiteral("d"))->SetAsDateTime(Tol);
    FListaQ->Open();
    SorokOlvasasa(FListaQ, Sorok, nullptr, DebugSorok);
    if (DebugSorok) {
        // The names are gathered in the same field order as the values in DebugSorok; DebugSorIras
        // pairs the two by index.
        FDebugMezok.clear();
        for (TField* f : FListaQ->Fields())
            FDebugMezok << f->FieldName();
    }
    FListaQ->Close();
}

void TTervixCikkErtekHalmozo::SorokOlvasasa(TTervixQuery* Q, std::vector<TBizalSor>& Sorok, std::vector<int>* Cikkek,
                                            std::vector<QVariantList>* DebugSorok)
{
    // The output vectors are emptied first, so a caller can reuse the same one:
    // Halmoz_Tranzakcioban reads the earlier day and then the real list into one vector.
    Sorok.clear();
    if (Cikkek)
        Cikkek->clear();
    if (DebugSorok)
        DebugSorok->clear();
    // The batch list brings neither the head's code and number nor the
    // movement; in place of the date it tells the lines before the start.
    TField* fId = Q->FBN(QStringLiteral("id"));
    // FindField marks the columns that may be missing; each is tested before use. The columns
    // fetched with FBN are needed by the walk in each list.
    TField* fKod = Q->FindField(QStringLiteral("kod"));
    TField* fSzam = Q->FindField(QStringLiteral("szam"));
    TField* fDatum = Q->FindField(QStringLiteral("datum"));
    TField* fKezdo = Q->FindField(QStringLiteral("kezdo"));
    TField* fMozgas = Q->FindField(QStringLiteral("mozgas_kod"));
    TField* fBeszerzes = Q->FBN(QStringLiteral("beszerzes"));
    TField* fTipus = Q->FBN(QStringLiteral("bfo_tipus"));
    TField* fKeszletmod = Q->FBN(QStringLiteral("keszletmod"));
    TField* fErtek = Q->FBN(QStringLiteral("ertek"));
    TField* fMennyiseg = Q->FBN(QStringLiteral("mennyiseg"));
    TField* fHErtek = Q->FBN(QStringLiteral("hertek"));
    TField* fHMennyiseg = Q->FBN(QStringLiteral("hmennyiseg"));
    TField* fHNega = Q->FBN(QStringLiteral("hnegamennyiseg"));
    TField* fCikk = Q->FBN(QStringLiteral("cikk"));
    Sorok.reserve(size_t(Q->RecordCount()));
    if (Cikkek)
        Cikkek->reserve(size_t(Q->RecordCount()));
    for (Q->First(); !Q->Eof(); Q->Next()) {
        TBizalSor s;
        s.ID = fId->AsInteger();
        if (fKod)
            s.Kod = fKod->AsInteger();
        if (fSzam)
            s.Szam = fSzam->AsString();
        if (fDatum)
            s.Datum = fDatum->AsDateTime();
        else if (fKezdo)
            s.Datum = fKezdo->AsBoolean() ? -1 : 0;
        if (fMozgas)
            s.Mozgas_Kod = fMozgas->AsInteger();
        s.Beszerzes = fBeszerzes->AsBoolean();
        s.Bfo_Tipus = fTipus->AsInteger();
        s.Keszletmod = fKeszletmod->AsInteger();
        s.Ertek = fErtek->AsFloat();
        s.Mennyiseg = fMennyiseg->AsFloat();
        s.HErtek = fHErtek->AsFloat();
        s.HMennyiseg = fHMennyiseg->AsFloat();
        // A line without a negative mark counts as 0, so NegativValtozik can tell a stored mark by
        // its being below zero.
        s.HNegaMennyiseg = fHNega->IsNull() ? 0 : fHNega->AsFloat();
        Sorok.push_back(std::move(s));
        if (Cikkek)
            Cikkek->push_back(fCikk->AsInteger());
        if (DebugSorok) {
            QVariantList v;
            for (TField* f : Q->Fields())
                v << f->AsVariant();
            DebugSorok->push_back(std::move(v));
        }
    }
}

// Finds the selected article's latest day under the relation built into the query's text. Eredmeny
// is touched only when there is one, so callers must go by the return value.
bool TTervixCikkErtekHalmozo::UtolsoDatum(TDateTime D, TDateTime& Eredmeny)
{
    FUtolsoTetelDatumQ->Close();
    FUtolsoTetelDatumQ->ParamByName(QStringLiteral("d"))->SetAsDate(D);
    FUtolsoTetelDatumQ->ParamByName(QStringLiteral("c"))->SetAsInteger(FCikkID.toInt());
    FUtolsoTetelDatumQ->Open();
    TField* f = FUtolsoTetelDatumQ->Fields()[0];
    // max() returns one row even when no line matches; the null in it, not an empty result, says
    // that nothing was found.
    const bool van = !FUtolsoTetelDatumQ->IsEmpty() && !f->IsNull();
    if (van)
        Eredmeny = f->AsDateTime();
    FUtolsoTetelDatumQ->Close();
    return van;
}

namespace {

// The figures of one line after the accumulation: P the running quantity
// the line produced (the amount of its negative mark), HErtek and
// HMennyiseg the running average and quantity after it, Ertek its unit
// value (re-priced: a type-0 line that is not a purchase, after the first).
struct THalmozottSor {
    double P = 0;
    double HErtek = 0, HMennyiseg = 0, Ertek = 0;
    bool Arazott = false;
};

// The walk of the average price over an article's lines in accumulation
// order from the starting values (Q, A; Talalt when they were found). Sor
// gets the index and the figures of every line taken; the result is the
// final average.
template <class F>
double AtlagarHalmozas(const std::vector<TBizalSor>& Sorok, double Q, double A, bool Talalt, F Sor)
{
    // Without starting values the first line opens the account. A receipt of 10 at 5 gives Q = 10,
    // A = 5; a second purchase of 10 at 7 then gives A = (5 * 10 + 10 * 7) / 20 = 6 and Q = 20; an
    // issue of 5 after it is priced at 6 and leaves Q = 15.
    size_t i = 0;
    if (!Sorok.empty() && !Talalt) {
        const TBizalSor& s = Sorok[0];
        const double km = double(s.Keszletmod) * s.Mennyiseg;
        THalmozottSor h;
        // Taken before Q changes, and for lines of other types too; NegativValtozik looks at the
        // type itself.
        h.P = R4(R4(km) + Q);
        if (s.Beszerzes && s.Bfo_Tipus != 0)
            A = R4(s.Ertek);
        // Only type-0 lines move the quantity. A line of another type leaves Q as it was and
        // stores 0 as its average.
        if (s.Bfo_Tipus == 0) {
            Q = R4(km);
            if (s.Beszerzes && s.Ertek >= 0 && Q >= 0)
                A = R4(s.Ertek);
        }
        h.HErtek = s.Bfo_Tipus == 0 ? A : 0;
        h.HMennyiseg = Q;
        // The opening line keeps its own value: Arazott stays false, so neither the comparison nor
        // the write touches its ertek.
        h.Ertek = s.Ertek;
        Sor(size_t(0), h);
        i = 1;
    }
    // A line that comes twice in a row in the list counts once. Only neighbours are compared, so
    // this relies on an order that puts equal ids next to each other.
    int elozoId = i > 0 ? Sorok[0].ID : -1;
    for (; i < Sorok.size(); ++i) {
        const TBizalSor& s = Sorok[i];
        if (s.ID == elozoId)
            continue;
        elozoId = s.ID;
        const double km = double(s.Keszletmod) * s.Mennyiseg;
        THalmozottSor h;
        h.P = R4(R4(km) + Q);
        // The weighted average uses the quantity before this line, so it has to come before Q is
        // updated. The test on the new quantity also guards the division: with a Keszletmod of 1
        // the divisor is that same sum.
        if (s.Beszerzes && km + Q > 0 && s.Ertek >= 0 && s.Bfo_Tipus == 0)
            A = R4((A * Q + s.Mennyiseg * s.Ertek) / (Q + s.Mennyiseg));
        if (s.Bfo_Tipus == 0)
            Q = R4(km + Q);
        const double Asor = A;
        // Stock below zero is carried on as zero, while h.P keeps the shortfall. With Q = 2 an
        // issue of 5 gives P = -3 and Q = 0; a purchase of 4 at 9 then starts from nothing and
        // makes the average 9.
        if (Q < 0)
            Q = 0;
        h.HMennyiseg = Q;
        h.HErtek = s.Bfo_Tipus == 0 ? A : 0;
        // Lines of type 0 that are not purchases leave at the average valid at that point;
        // purchases and lines of other types keep the value they came with.
        h.Arazott = s.Bfo_Tipus == 0 && !s.Beszerzes;
        h.Ertek = h.Arazott ? Asor : s.Ertek;
        Sor(i, h);
    }
    return A;
}

// The stored figures differ from the computed ones (exact comparisons).
bool Valtozott(const TBizalSor& s, const THalmozottSor& h)
{
    // Exact comparison works because the average and the quantity pass through the same R4
    // rounding on each run, so unchanged input gives the same doubles. The line's own value counts
    // only when it was re-priced.
    return s.HErtek != h.HErtek || s.HMennyiseg != h.HMennyiseg || (h.Arazott && s.Ertek != h.Ertek);
}

// The negative mark is to be written: N whether the line gets one (else null).
bool NegativValtozik(const TBizalSor& Sor, double P, bool& N)
{
    // With no mark stored, P = -3 has to be written; with -3 stored, P = -5 writes nothing, and P
    // = 2 clears the mark to null. A line of another type gets no mark, whatever its P.
    N = Sor.Bfo_Tipus == 0 && P < 0;
    const bool tarolt = Sor.HNegaMennyiseg < 0;
    // Only crossing zero changes the mark: one that stays negative keeps
    // the amount of the first shortfall.
    return N != tarolt;
}

// The starting values: the last type-0 line before the start date.
void KezdoErtekekSorokbol(const std::vector<TBizalSor>& Sorok, TDateTime Datum, double& Q, double& A, bool& Talalt)
{
    // Goes through lines in date order and stops at the first one on or after the start, so the
    // last type-0 line before it wins. The values are the stored ones of that line: the result is
    // only as good as the accumulation that wrote them. Without such a line Talalt, Q and A stay
    // as passed in.
    for (const TBizalSor& s : Sorok) {
        if (!(s.Datum < Datum))
            break;
        if (s.Bfo_Tipus == 0) {
            Talalt = true;
            A = s.HErtek;
            Q = s.HMennyiseg;
        }
    }
}

// The batch's article codes as an array parameter in the server's text form.
QString Tomb(const std::vector<int>& V)
{
    // Codes 3, 7 and 12 become "{3,7,12}". An empty list gives "{}", which matches no article in
    // "= any(...)".
    QString s = QStringLiteral("{");
    for (size_t i = 0; i < V.size(); ++i) {
        if (i)
            s += QLatin1Char(',');
        s += QString::number(V[i]);
    }
    return s + QLatin1Char('}');
}

// A line's fingerprint: each figure hashed with the line's id and its own
// number as the seed, xored. Olvasott holds what the walk only reads (the
// line, its voucher's order keys, its movement), Irt what it writes.
const char* const OlvasottLenyomat =
    "hashint8extended(bizal.kod::bigint << 32 | (bizfo.bfo_tipus::bigint & 4294967295), bizal.id::bigint * 16 + 1)"
    " # hashfloat8extended(bizal.mennyiseg, bizal.id::bigint * 16 + 2)"
    " # coalesce(timestamp_hash_extended(bizfo.datum, bizal.id::bigint * 16 + 3), 3)"
    " # hashint8extended(mozgas.keszletmod::bigint * 2 + mozgas.beszerzes::int, bizal.id::bigint * 16 + 4)"
    " # coalesce(hashtextextended(bizfo.szam, bizal.id::bigint * 16 + 5), 5)"
    // The partial reversal keys, with which of them is null in the seed.
    " # hashint8extended(coalesce(bizfo.bfo_halmozas_sorrend, 0)::bigint << 32"
    " | (coalesce(bizfo.bfo_reszstornozott_bizfo_kod, 0)::bigint & 4294967295), bizal.id::bigint * 16 + 6"
    " + (bizfo.bfo_halmozas_sorrend is null)::int + 2 * (bizfo.bfo_reszstornozott_bizfo_kod is null)::int)";
// The seeds within a line's 16 numbers must not collide: the read part uses 1 to 9, the written
// part 10 to 13, and the article's average 14. Without separate seeds two equal figures of one
// line would cancel out in the xor. A null figure counts as its own small constant, as in
// IrtLenyomatKliens.
const char* const IrtLenyomat =
    "(hashfloat8extended(bizal.ertek, bizal.id::bigint * 16 + 10)"
    " # coalesce(hashfloat8extended(bizal.hertek, bizal.id::bigint * 16 + 11), 11)"
    " # coalesce(hashfloat8extended(bizal.hmennyiseg, bizal.id::bigint * 16 + 12), 12)"
    " # coalesce(hashfloat8extended(bizal.hnegamennyiseg, bizal.id::bigint * 16 + 13), 13))";

// OlvasottLenyomat on the client, from the list's row R.
qint64 OlvasottLenyomatKliens(const TPgRows& L, int R, const TBizalSor& s, int fFej, int fDatum, int fSzam,
                              int fSorrend, int fReszstorno)
{
    // Must give the same bits as the server's expression, term by term. A difference would not
    // spoil the figures, but no article would match any more and each run would read them all
    // again.
    const qint64 m = qint64(s.ID) * 16;
    // The casts through quint32 keep a negative type from spilling its sign into the upper half,
    // as the mask does on the server. Head 2 with type 1 gives 2 * 4294967296 + 1 = 8589934593.
    qint64 h = Halmozo::Int8Hash(qint64((quint64(quint32(L.AsInteger(R, fFej))) << 32) | quint32(s.Bfo_Tipus)), m + 1)
               ^ Halmozo::Float8Hash(s.Mennyiseg, m + 2)
               ^ Halmozo::Int8Hash(qint64(s.Keszletmod) * 2 + (s.Beszerzes ? 1 : 0), m + 4);
    // Microseconds are the server's own form of a timestamp, so the date text has to be turned
    // back into that number before it is hashed. A null date counts as 3, like the coalesce in the
    // SQL.
    qint64 mikro = 0;
    if (L.IsNull(R, fDatum))
        h ^= 3;
    else if (Halmozo::TimestampMikro(L.Text(R, fDatum), mikro))
        h ^= Halmozo::Int8Hash(mikro, m + 3);
    else
        h = ~h;   // matches nothing the server makes: the article is read again
    h ^= L.IsNull(R, fSzam) ? 5 : Halmozo::TextHash(L.Text(R, fSzam), m + 5);
    // The server replaces nulls with 0 in the value and tells them apart in the seed: both present
    // uses m + 6, both null m + 9. The match therefore relies on AsInteger giving 0 for a null.
    const bool sorrendNull = L.IsNull(R, fSorrend), reszNull = L.IsNull(R, fReszstorno);
    return h
           ^ Halmozo::Int8Hash(qint64((quint64(quint32(L.AsInteger(R, fSorrend))) << 32)
                                      | quint32(L.AsInteger(R, fReszstorno))),
                               m + 6 + (sorrendNull ? 1 : 0) + (reszNull ? 2 : 0));
}

// IrtLenyomat on the client: Null has a bit per nullable figure (1 hertek,
// 2 hmennyiseg, 4 hnegamennyiseg).
qint64 IrtLenyomatKliens(const TBizalSor& s, unsigned Null)
{
    // Takes the bits from the caller because TBizalSor holds plain doubles: a stored 0 and a null
    // look the same there but hash differently on the server.
    const qint64 m = qint64(s.ID) * 16;
    return Halmozo::Float8Hash(s.Ertek, m + 10) ^ (Null & 1 ? 11 : Halmozo::Float8Hash(s.HErtek, m + 11))
           ^ (Null & 2 ? 12 : Halmozo::Float8Hash(s.HMennyiseg, m + 12))
           ^ (Null & 4 ? 13 : Halmozo::Float8Hash(s.HNegaMennyiseg, m + 13));
}

// An article's fingerprint: its lines' xored with the hashes of its average
// and of the run's seed (the start and the order).
qint64 CikkLenyomatKliens(int Kod, double Halmozott, qint64 Mag)
{
    // The seed Mag carries the start date and the list's SQL, so a fingerprint made for another
    // start or another order does not match this run.
    return Halmozo::Int8Hash(Kod, Mag) ^ Halmozo::Float8Hash(Halmozott, qint64(Kod) * 16 + 14);
}

QString CikkLenyomat(const QString& Kod, const QString& Halmozott, const QString& Mag)
{
    // The same on the server: %1 is the code, %2 the average and %3 the seed, each given as an SQL
    // expression. The cast is there because the seed arrives as text.
    return QStringLiteral("hashint8extended(%1, cast(%3 as bigint))"
                          " # coalesce(hashfloat8extended(%2, %1::bigint * 16 + 14), 14)")
        .arg(Kod, Halmozott, Mag);
}

// The changed figures of a batch and the fingerprints of its articles,
// written by one statement.
struct TCsoportIrasok {
    // A figure sent as NULL keeps the line's own, but for the negative
    // quantity, which N says to write (NULL included).
    std::vector<int> ID;
    // These vectors and the next ones run in parallel: index i belongs to line ID[i] in each.
    // HNull stands for both the average and the quantity, as the two are written together.
    std::vector<bool> HNull, ENull, N, NNull;
    std::vector<double> HErtek, HMennyiseg, Ertek, Nega;
    std::vector<int> CikkKod;
    // Pairs with CikkKod and holds only the articles whose average changed, while the fingerprints
    // below cover each article that was read.
    std::vector<double> Halmozott;
    // Per accumulated article: its fingerprint.
    std::vector<int> LenyomatKod;
    // Signed, as the server's bigint column is; Iras sends the values as text in an array.
    std::vector<qint64> Lenyomat;

    // The fingerprint of the line's figures as they are after the write.
    qint64 Sor(const TBizalSor& s, const THalmozottSor& h, unsigned Null)
    {
        // Queues the line only when something on it changes, and returns the fingerprint of its
        // state after the write. With the old state in it the next run would find a mismatch and
        // read the article again for nothing.
        bool n = false;
        const bool nIras = NegativValtozik(s, h.P, n);
        const bool hIras = Valtozott(s, h);
        if (!nIras && !hIras)
            return IrtLenyomatKliens(s, Null);
        // A copy takes the new figures; the line itself keeps the stored ones.
        TBizalSor u = s;
        if (hIras) {
            u.HErtek = h.HErtek;
            u.HMennyiseg = h.HMennyiseg;
            // Both figures are about to be written, so they no longer count as null. Null = 7
            // becomes 4 here, with the negative mark still null.
            Null &= ~3u;
            if (h.Arazott)
                u.Ertek = h.Ertek;
        }
        if (nIras) {
            u.HNegaMennyiseg = n ? h.P : 0;
            // A new mark clears bit 4; a mark taken back sets it, because null and not 0 is what
            // gets stored.
            Null = n ? Null & ~4u : Null | 4u;
        }
        ID.push_back(s.ID);
        // A line may be queued for its negative mark alone; its average, quantity and value are
        // then sent as NULL and the statement keeps what the row has.
        HNull.push_back(!hIras);
        HErtek.push_back(h.HErtek);
        HMennyiseg.push_back(h.HMennyiseg);
        ENull.push_back(!(hIras && h.Arazott));
        Ertek.push_back(h.Ertek);
        N.push_back(nIras);
        Nega.push_back(n ? h.P : 0);
        // Matters only where N is true: there NULL means that the mark is removed.
        NNull.push_back(!n);
        return IrtLenyomatKliens(u, Null);
    }

    void Iras(TPgConnection* c) const
    {
        // Nothing was read, so nothing can have changed. When articles were read but no figure
        // differs, the statement still runs to store their fingerprints.
        if (LenyomatKod.empty())
            return;
        QString x = QStringLiteral("{");
        for (size_t i = 0; i < Lenyomat.size(); ++i)
            x += (i ? QStringLiteral(",") : QString()) + QString::number(Lenyomat[i]);
        x += QLatin1Char('}');
        // PostgreSQL carries out data-modifying "with" parts even when nothing refers to them, so
        // the lines, the averages and the fingerprints are written together or not at all. The
        // arrays that belong to one unnest list must have equal lengths, or the shorter ones would
        // be padded with nulls.
        c->ExecSQL(QStringLiteral(
                       "with u as (select unnest(cast($1 as integer[])) as id,"
                       // One unnest per array in the select list: the rows stream
                       // from the arrays instead of being collected first.
                       " unnest(cast($2 as double precision[])) as he, unnest(cast($3 as double precision[])) as hm,"
                       " unnest(cast($4 as double precision[])) as ev,"
                       " unnest(cast($5 as boolean[])) as n, unnest(cast($6 as double precision[])) as nv),"
                       " w as (update bizal set hertek = coalesce(u.he, bizal.hertek),"
                       " hmennyiseg = coalesce(u.hm, bizal.hmennyiseg), ertek = coalesce(u.ev, bizal.ertek),"
                       " hnegamennyiseg = case when u.n then u.nv else bizal.hnegamennyiseg end"
                       " from u where bizal.id = u.id),"
                       " c as (update cikk set halmozott = u.h from (select unnest(cast($7 as integer[])) as kod,"
                           " unnest(cast($8 as double precision[])) as h) as u where cikk.kod = u.kod)"
                           " insert into cikk_halmozas_lenyomat (cikk, h) select unnest(cast($9 as integer[])),"
                           " unnest(cast($10 as bigint[])) on conflict (cikk) do update set h = excluded.h"),
                   {PgIntArray(ID), PgFloatArray(HErtek, &HNull), PgFloatArray(HMennyiseg, &HNull),
                    PgFloatArray(Ertek, &ENull), PgBoolArray(N), PgFloatArray(Nega, &NNull), PgIntArray(CikkKod),
                    PgFloatArray(Halmozott), PgIntArray(LenyomatKod), x});
    }
};

}  // namespace

// The single-article counterpart of the mark handling in TCsoportIrasok::Sor; both decide through
// NegativValtozik, so a batch and a single run leave the same marks.
void TTervixCikkErtekHalmozo::NegativJeloles(const TBizalSor& Sor, double P)
{
    bool N = false;
    if (!NegativValtozik(Sor, P, N))
        return;
    TParam* h = FNegaQuery->ParamByName(QStringLiteral("hnega"));
    if (N)
        h->SetAsFloat(P);
    else {
        // The type is set before the value is cleared, so that the null goes out as a
        // floating-point one.
        h->SetDataType(ftFloat);
        h->Clear();
    }
    FNegaQuery->ParamByName(QStringLiteral("id"))->SetAsInteger(Sor.ID);
    FNegaQuery->ExecSQL();
}

// Accumulates the selected article from the set date in one transaction, joining the caller's if
// one is open. KhMennyiseg and KhErtek are used as starting values only in debug mode with the
// first argument true; otherwise they are found from the earlier lines.
void TTervixCikkErtekHalmozo::Halmoz(bool HasznaljaEzeketIndulonak, double KhMennyiseg, double KhErtek)
{
    TervixNaplo::Naploz(QStringLiteral("Halmozás belső eljárás kezdete."));
    TervixNaplo::Naploz(QStringLiteral("Halmozás előkészítés, adathalmazok zárása. Cikk kód: ") + FCikkID);
    Elokeszites();
    TPgConnection* c = FKapcsolat ? FKapcsolat : DefaultPgConnection();
    TPgTransaction tr(c, TPgTransactionMode::JoinOrStart);
    Halmoz_Tranzakcioban(HasznaljaEzeketIndulonak, KhMennyiseg, KhErtek);
    tr.Commit();
    TervixNaplo::Naploz(QStringLiteral("Halmozás belső eljárás vége."));
}

// Needs an open transaction, since the article lock lives as long as that does. The order matters:
// lock first, then read the earlier and the actual lines, so that the figures come from what the
// previous holder of the lock has committed.
void TTervixCikkErtekHalmozo::Halmoz_Tranzakcioban(bool HasznaljaEzeketIndulonak, double KhMennyiseg,
                                                   double KhErtek)
{
    const int cikk = FCikkID.toInt();
    // The article lock: a second workstation waits here until this one's
    // transaction ends, and then reads what it wrote.
    FCikkZarQ->Close();
    FCikkZarQ->ParamByName(QStringLiteral("kod"))->SetAsInteger(cikk);
    FCikkZarQ->Open();
    if (FCikkZarQ->IsEmpty())
        throw Exception(Format(QStringLiteral("A cikk azonosító (%s) nem található!"), {FCikkID}));
    // A null average is kept apart from 0: an article that has none yet gets its average written
    // even when that comes out as 0.
    const bool taroltHalmozottNull = FCikkZarQ->FBN(QStringLiteral("halmozott"))->IsNull();
    const double taroltHalmozott = FCikkZarQ->FBN(QStringLiteral("halmozott"))->AsFloat();
    FCikkZarQ->Close();

    // Q, A and talalt stay 0, 0 and false when no earlier type-0 day exists; the walk then opens
    // with the article's first line.
    double Q = 0, A = 0;
    bool talalt = false;
    std::vector<TBizalSor> sorok;
    if (FUseDebugTable && HasznaljaEzeketIndulonak) {
        Q = KhMennyiseg;
        A = KhErtek;
        talalt = true;
    } else {
        // Reading from the latest earlier type-0 day is enough, because the last such line before
        // the start already carries the running average and quantity.
        TDateTime D0 = 0;
        if (UtolsoDatum(FDatum, D0)) {
            ListaBeolvasas(D0, sorok);
            KezdoErtekekSorokbol(sorok, FDatum, Q, A, talalt);
        }
    }

    std::vector<QVariantList> debugSorok;
    ListaBeolvasas(FDatum, sorok, FUseDebugTable ? &debugSorok : nullptr);
    // Each line's statements run at once; in debug mode every row goes into
    // the debug table with its figures instead.
    A = AtlagarHalmozas(sorok, Q, A, talalt, [&](size_t i, const THalmozottSor& h) {
        // The index i is valid for debugSorok too, as both vectors were filled from the same rows.
        const TBizalSor& s = sorok[i];
        NegativJeloles(s, h.P);
        if (FUseDebugTable) {
            DebugSorIras(debugSorok[i], h.HErtek, h.HMennyiseg, h.Ertek);
            return;
        }
        if (!Valtozott(s, h))
            return;
        // Q2 for the re-priced lines, Q1 for the rest. Only Q2 has the Ertek parameter, hence the
        // second test below.
        TTervixExecSQL* q = h.Arazott ? FBizUpdateQ2 : FBizUpdateQ1;
        q->ParamByName(QStringLiteral("hErtek"))->SetAsFloat(h.HErtek);
        q->ParamByName(QStringLiteral("hMennyiseg"))->SetAsFloat(h.HMennyiseg);
        if (h.Arazott)
            q->ParamByName(QStringLiteral("Ertek"))->SetAsFloat(h.Ertek);
        q->ParamByName(QStringLiteral("id"))->SetAsInteger(s.ID);
        q->ExecSQL();
    });

    // Set in debug mode as well; the self-test compares it with the stored average.
    FCikkHalmozottErtek = A;
    // Only a changed average is written, so that a rerun writes nothing.
    if (!FUseDebugTable && (taroltHalmozottNull || taroltHalmozott != A)) {
        FCikkUpdateQ->ParamByName(QStringLiteral("h"))->SetAsFloat(A);
        FCikkUpdateQ->ParamByName(QStringLiteral("kod"))->SetAsInteger(cikk);
        FCikkUpdateQ->ExecSQL();
    }
}

void TTervixCikkErtekHalmozo::VisszaHivas(THalmVisszaHivasRekordTipus Tipus, int EljarasKod, const QString& Uzenet,
                                          const QString& Hibauzenet, double Szazalek, TDateTime Futashossz)
{
    // Starts from a fresh record so that no text or percentage of the previous call stays in it.
    // The record lives in the object, where the callback finds it through the pointer it gets;
    // without a callback it is filled all the same.
    FVisszaHivasRekord = THalmVisszaHivasRekord();
    FVisszaHivasRekord.Tipus = Tipus;
    FVisszaHivasRekord.EljarasKod = EljarasKod;
    FVisszaHivasRekord.Uzenet = Uzenet;
    FVisszaHivasRekord.Hibauzenet = Hibauzenet;
    FVisszaHivasRekord.Szazalek = Szazalek;
    FVisszaHivasRekord.Futashossz = Futashossz;
    if (VisszaHivasRutin)
        VisszaHivasRutin(this);
}

// Runs the articles in batches of at most FCsoportMeret and reports the start and the end with the
// total time. Debug mode goes article by article, because the batch does not write the debug
// table. FCsoportMeret has to be at least 1, otherwise j would not move and the loop would not
// end.
void TTervixCikkErtekHalmozo::Cikkek_Halmozasa(const QStringList& aCikkKodok, TDateTime aDatum,
                                               bool aFolytatasHibaEseten)
{
    QElapsedTimer osszes;
    osszes.start();
    VisszaHivas(thvhrt_Kezdet, 0, QStringLiteral("Cikkek halmozása."));
    const int n = int(aCikkKodok.size());
    if (FUseDebugTable) {
        Cikkek_Egyenkent(aCikkKodok, 0, n, aDatum, aFolytatasHibaEseten);
    } else {
        for (int i = 0; i < n;) {
            // A batch ends before an article it already holds, so that the
            // second run of an article reads what the first wrote.
            QSet<QString> bent;
            // With a batch size of 100 the codes 5, 7, 5 make two batches: 5 and 7, then 5 again.
            int j = i;
            while (j < n && j - i < FCsoportMeret && !bent.contains(aCikkKodok[j].trimmed()))
                bent.insert(aCikkKodok[j++].trimmed());
            // A failed batch has been rolled back and has reported nothing yet, so running the
            // same range singly repeats no message. That way one bad article is reported by itself
            // and the others still get through.
            if (!Cikkek_Csoportban(aCikkKodok, i, j, aDatum, aFolytatasHibaEseten))
                Cikkek_Egyenkent(aCikkKodok, i, j, aDatum, aFolytatasHibaEseten);
            i = j;
        }
    }
    VisszaHivas(thvhrt_Veg, 0, QStringLiteral("Cikkek halmozás vége"), QString(), 0, Eltelt(osszes));
}

// Runs the articles from From up to but not including To, one by one. Percentages are counted over
// the whole list, so they go on evenly when a single batch falls back to this method: index 2 of 8
// reports 37.5.
void TTervixCikkErtekHalmozo::Cikkek_Egyenkent(const QStringList& aCikkKodok, int From, int To, TDateTime aDatum,
                                               bool aFolytatasHibaEseten)
{
    TTervixCikkErtekHalmozo* h = this;
    const int n = int(aCikkKodok.size());
    for (int i = From; i < To; ++i) {
        QElapsedTimer egy;
        egy.start();
        try {
            VisszaHivas(thvhrt_Kezdet, 1, QStringLiteral("Cikkek halmozása."));
            h->CloseQueries();
            // Raises when the code is not found. It stands inside the try block, so with
            // aFolytatasHibaEseten a missing article is reported like any other error and the run
            // goes on.
            h->SetCikkID(aCikkKodok[i]);
            h->SetDatum(aDatum);
            VisszaHivas(thvhrt_Szazalek, 0, QStringLiteral("Cikk halmozása."), QString(), double(i + 1) / n * 100);
            h->Halmoz(false, 0, 0);
            VisszaHivas(thvhrt_Veg, 1, QStringLiteral("Cikk halmozás vége"), QString(), 0, Eltelt(egy));
        } catch (const Exception& e) {
            // The caller asked to stop at the first error: it goes up unchanged and the articles
            // after this one are not started.
            if (!aFolytatasHibaEseten)
                throw;
            VisszaHivas(thvhrt_Hibauzenet, 0, QStringLiteral("Halmozási hiba"), e.Message());
        }
    }
}

namespace {

// The latest type-0 day before the start of each article of :c: its lines
// before the start (kezdo) give the starting values, as for one article.
const char* const CsoportKezdo =
    "with d0 as (select bizal.cikk, max(bizfo.datum) as datum from bizal"
    " inner join bizfo on (bizal.kod = bizfo.kod and bizfo.datum < :d0)"
    " where bizal.cikk = any(cast(:c as integer[])) and bizfo.bfo_tipus = 0 group by bizal.cikk)";

// The lines a batch reads: those of its articles from the starting day.
const char* const CsoportTetelek =
    " from bizal inner join bizfo on (bizfo.kod = bizal.kod) left join d0 on (d0.cikk = bizal.cikk)"
    " inner join mozgas on (bizfo.mozgas = mozgas.kod)"
    " where bizal.cikk = any(cast(:c as integer[])) and bizfo.datum >= coalesce(d0.datum, :d) ";

}  // namespace

// The text is also part of the fingerprints' seed: a change to it, even in the spacing, makes the
// stored fingerprints mismatch, and the articles are then read again on their next run.
QString TTervixCikkErtekHalmozo::CsoportListaSQL() const
{
    // Only the columns the walk reads and the lines' fingerprints. Each
    // article's lines come together, in the accumulation order; the server
    // then rarely compares the voucher numbers of different articles.
    QString rend = FUseDebugOrder ? QStringLiteral(" order by bizal.id ")
                                  : Halmozo::Halmozasi_Sorrend_Order_By(false, true);
    const QString orderBy = QStringLiteral("order by ");
    // Puts the article in front of the other keys: " order by bizal.id " becomes " order by
    // bizal.cikk, bizal.id ". It relies on both orders containing "order by " in lower case with
    // one space after it.
    rend.insert(rend.indexOf(orderBy) + orderBy.size(), QStringLiteral("bizal.cikk, "));
    return QLatin1String(CsoportKezdo)
           + QStringLiteral(" select bizal.id, bizal.cikk, bizfo.bfo_tipus, mozgas.keszletmod, mozgas.beszerzes,"
                            " bizal.mennyiseg, bizal.ertek, bizal.hertek, bizal.hmennyiseg, bizal.hnegamennyiseg,"
                            " bizfo.datum < :d as kezdo, bizal.kod as fej, bizfo.datum, bizfo.szam,"
                            " bizfo.bfo_halmozas_sorrend as sorrend, bizfo.bfo_reszstornozott_bizfo_kod as reszstorno")
           + QLatin1String(CsoportTetelek) + CRLF + rend;
}

// Accumulates a batch in one transaction: locks the articles, leaves out those whose fingerprint
// matches, reads the lines of the others in one list, walks them and writes the changes at once.
// The callbacks run after the commit, with the figures kept in cikkek. False means that the batch
// was undone and the caller has to run the articles singly; with aFolytatasHibaEseten off, a
// missing article raises instead, after the articles before it are saved.
bool TTervixCikkErtekHalmozo::Cikkek_Csoportban(const QStringList& aCikkKodok, int From, int To, TDateTime aDatum,
                                                bool aFolytatasHibaEseten)
{
    QElapsedTimer ido;
    ido.start();
    const int n = int(aCikkKodok.size());
    // Both vectors are indexed by i - From. A code that is no number stays out of keresett and is
    // reported at its place in the list later.
    std::vector<int> kodok(size_t(To - From), 0);
    std::vector<bool> ervenyes(size_t(To - From), false);
    std::vector<int> keresett;
    for (int i = From; i < To; ++i) {
        bool ok = false;
        kodok[size_t(i - From)] = aCikkKodok[i].trimmed().toInt(&ok);
        ervenyes[size_t(i - From)] = ok;
        if (ok)
            keresett.push_back(kodok[size_t(i - From)]);
    }
    struct TCikk {
        QString Cikkszam;
        bool HalmozottNull = true;
        double Halmozott = 0;
        bool Lenyomat = false;   // a fingerprint is stored
        std::vector<TBizalSor> Sorok;
        std::vector<quint8> Null;   // the lines' null figures, as IrtLenyomatKliens takes them
        // The xor of its lines' fingerprints. Order does not matter in an xor, so it can be
        // collected in two passes: what the walk reads while loading, what it writes during the
        // walk.
        qint64 X = 0;
        double A = 0;
    };
    QHash<int, TCikk> cikkek;
    int vege = To;   // the first article not found, when the run stops there
    TPgConnection* c = Kapcsolat();
    try {
        // Inside an open transaction this works in a savepoint. PostgreSQL refuses further
        // statements after an error until a rollback; going back to the savepoint lets the
        // article-by-article run continue in the caller's transaction.
        TPgTransaction tr(c, TPgTransactionMode::SavepointIfOpen);
        // The batch's article locks in key order, with their stored averages.
        std::unique_ptr<TTervixQuery> zar(CreateTervixQuery(
            nullptr, QStringLiteral("select cikk.kod, cikk.cikkszam, cikk.halmozott, l.cikk is not null from cikk"
                                    " left join cikk_halmozas_lenyomat l on (l.cikk = cikk.kod)"
                                    " where cikk.kod = any(cast(:c as integer[])) order by cikk.kod for update of cikk")));
        // The query names cikk in "for update of" because PostgreSQL cannot lock the nullable side
        // of an outer join.
        zar->SetConnection(c);
        zar->ParamByName(QStringLiteral("c"))->SetAsString(Tomb(keresett));
        zar->Open();
        for (zar->First(); !zar->Eof(); zar->Next()) {
            // Inserts the article, so being in cikkek means from here on that it was found and is
            // locked.
            TCikk& k = cikkek[zar->Fields()[0]->AsInteger()];
            k.Cikkszam = zar->Fields()[1]->AsString();
            k.HalmozottNull = zar->Fields()[2]->IsNull();
            k.Halmozott = zar->Fields()[2]->AsFloat();
            k.Lenyomat = zar->Fields()[3]->AsBoolean();
        }
        zar->Close();
        // When the run is to stop at an error, the articles before the missing one must still be
        // saved, as in a run one by one. With the fourth of five articles missing, vege is From +
        // 3: three are accumulated and committed, and the loop at the end raises on the fourth.
        if (!aFolytatasHibaEseten)
            for (int i = From; i < To && vege == To; ++i)
                if (!ervenyes[size_t(i - From)] || !cikkek.contains(kodok[size_t(i - From)]))
                    vege = i;

        std::vector<int> olvasott;
        for (int i = From; i < vege; ++i)
            if (ervenyes[size_t(i - From)] && cikkek.contains(kodok[size_t(i - From)]))
                olvasott.push_back(kodok[size_t(i - From)]);
        // The seed of the fingerprints: the start and the order of the lines.
        const QString sql = CsoportListaSQL();
        // Starts from the bits of the start date and mixes in the SQL text character by character,
        // so that a fingerprint counts only for the same start and the same order of lines.
        quint64 mag = 0;
        std::memcpy(&mag, &aDatum, sizeof mag);
        for (const QChar ch : sql)
            mag = (mag ^ ch.unicode()) * Q_UINT64_C(0x100000001B3);
        // An article whose fingerprint is what its last accumulation stored
        // is what a walk would leave it: it is passed by unread.
        std::vector<int> ellenorzott;
        // Without a stored average or fingerprint there is nothing to compare, so such an article
        // goes straight to the reading.
        for (int kod : olvasott)
            if (!cikkek[kod].HalmozottNull && cikkek[kod].Lenyomat)
                ellenorzott.push_back(kod);
        // The server computes the fingerprints over the same lines the list would bring and
        // returns only the codes that differ, so the lines of unchanged articles do not travel to
        // the client.
        if (!ellenorzott.empty()) {
            std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
                nullptr, QLatin1String(CsoportKezdo) + QStringLiteral(", f as (select bizal.cikk, bit_xor(")
                             + QLatin1String(OlvasottLenyomat) + QStringLiteral(" # ") + QLatin1String(IrtLenyomat)
                             + QStringLiteral(") as h") + QLatin1String(CsoportTetelek)
                             + QStringLiteral(
                                 " group by bizal.cikk) select cikk.kod from cikk left join f on (f.cikk = cikk.kod)"
                                 " left join cikk_halmozas_lenyomat l on (l.cikk = cikk.kod)"
                                 " where cikk.kod = any(cast(:c as integer[])) and l.h is distinct from (")
                             + CikkLenyomat(QStringLiteral("cikk.kod"), QStringLiteral("cikk.halmozott"),
                                            QStringLiteral(":g"))
                             + QStringLiteral(" # coalesce(f.h, 0))")));
            q->SetConnection(c);
            q->ParamByName(QStringLiteral("c"))->SetAsString(Tomb(ellenorzott));
            // The search for the earlier day takes the start as a date, as UtolsoDatum does, while
            // the list takes it with its time. The list further down must get the same two forms,
            // or the fingerprints would cover other lines.
            q->ParamByName(QStringLiteral("d0"))->SetAsDate(aDatum);
            q->ParamByName(QStringLiteral("d"))->SetAsDateTime(aDatum);
            // Sent as signed text, because half of the unsigned 64-bit values would not fit into
            // the server's bigint.
            q->ParamByName(QStringLiteral("g"))->SetAsString(QString::number(qint64(mag)));
            const TPgRows elteroek = PgReadRows(*q);
            QSet<int> eltero;
            for (int r = 0; r < elteroek.RowCount(); ++r)
                eltero.insert(elteroek.AsInteger(r, 0));
            // An unchanged article still reports its average after the commit, so the stored one
            // is taken over as its result.
            for (int kod : ellenorzott)
                if (!eltero.contains(kod))
                    cikkek[kod].A = cikkek[kod].Halmozott;
            olvasott.erase(std::remove_if(olvasott.begin(), olvasott.end(),
                                          [&](int kod) {
                                              const TCikk& k = cikkek[kod];
                                              // The same condition as for ellenorzott above, and
                                              // the two have to change together: an article that
                                              // was not compared is missing from eltero as well,
                                              // but it must stay on the list to be read.
                                              return !k.HalmozottNull && k.Lenyomat && !eltero.contains(kod);
                                          }),
                           olvasott.end());
        }
        TCsoportIrasok irasok;
        if (!olvasott.empty()) {
            // Made on first use and as a child of this object, so that a later change of
            // connection or closing of queries reaches it too.
            if (!FCsoportListaQ)
                FCsoportListaQ = UjQuery(QString());
            FCsoportListaQ->Close();
            // The text is set again only when it differs from the last one, for instance after a
            // switch of the debug order.
            if (FCsoportListaSQL != sql) {
                FCsoportListaQ->SetSQLText(sql);
                FCsoportListaSQL = sql;
            }
            FCsoportListaQ->ParamByName(QStringLiteral("c"))->SetAsString(Tomb(olvasott));
            FCsoportListaQ->ParamByName(QStringLiteral("d0"))->SetAsDate(aDatum);
            FCsoportListaQ->ParamByName(QStringLiteral("d"))->SetAsDateTime(aDatum);
            // The batch's list is read once, front to back, straight from the result.
            const TPgRows sorok = PgReadRows(*FCsoportListaQ);
            // Columns are looked up by name once, before the loop, so the order of the select list
            // may change but the aliases may not.
            const int fId = sorok.Column(QStringLiteral("id")), fCikk = sorok.Column(QStringLiteral("cikk")),
                      fTipus = sorok.Column(QStringLiteral("bfo_tipus")),
                      fKeszletmod = sorok.Column(QStringLiteral("keszletmod")),
                      fBeszerzes = sorok.Column(QStringLiteral("beszerzes")),
                      fMennyiseg = sorok.Column(QStringLiteral("mennyiseg")),
                      fErtek = sorok.Column(QStringLiteral("ertek")), fHErtek = sorok.Column(QStringLiteral("hertek")),
                      fHMennyiseg = sorok.Column(QStringLiteral("hmennyiseg")),
                      fHNega = sorok.Column(QStringLiteral("hnegamennyiseg")),
                      fKezdo = sorok.Column(QStringLiteral("kezdo")),
                      fFej = sorok.Column(QStringLiteral("fej")), fDatum = sorok.Column(QStringLiteral("datum")),
                      fSzam = sorok.Column(QStringLiteral("szam")), fSorrend = sorok.Column(QStringLiteral("sorrend")),
                      fReszstorno = sorok.Column(QStringLiteral("reszstorno"));
            // Each article's lines keep the accumulation order of the list.
            TCikk* cikk = nullptr;
            // The pointer into the hash stays valid during the loop because the list brings only
            // codes from olvasott, which are in cikkek already, so the lookup inserts nothing that
            // could move the entries.
            int cikkKod = 0;
            for (int r = 0; r < sorok.RowCount(); ++r) {
                const int kod = sorok.AsInteger(r, fCikk);
                // The list is sorted by article first, so a new lookup is needed only where the
                // code changes.
                if (!cikk || kod != cikkKod) {
                    cikk = &cikkek[kod];
                    cikkKod = kod;
                }
                // The bits are 1 for hertek, 2 for hmennyiseg and 4 for hnegamennyiseg: a line
                // with only the mark missing gets 4, an untouched one with all three missing gets
                // 7. Null and Sorok grow together and share their index.
                cikk->Null.push_back(quint8((sorok.IsNull(r, fHErtek) ? 1 : 0) | (sorok.IsNull(r, fHMennyiseg) ? 2 : 0)
                                            | (sorok.IsNull(r, fHNega) ? 4 : 0)));
                TBizalSor& s = cikk->Sorok.emplace_back();
                s.ID = sorok.AsInteger(r, fId);
                // Datum tells the lines before the start (-1) from the others (0).
                s.Datum = sorok.AsBoolean(r, fKezdo) ? -1 : 0;
                s.Beszerzes = sorok.AsBoolean(r, fBeszerzes);
                s.Bfo_Tipus = sorok.AsInteger(r, fTipus);
                s.Keszletmod = sorok.AsInteger(r, fKeszletmod);
                s.Ertek = sorok.AsFloat(r, fErtek);
                s.Mennyiseg = sorok.AsFloat(r, fMennyiseg);
                s.HErtek = sorok.AsFloat(r, fHErtek);
                s.HMennyiseg = sorok.AsFloat(r, fHMennyiseg);
                s.HNegaMennyiseg = sorok.AsFloat(r, fHNega);
                // The fingerprint of what the walk reads; that of the written
                // figures is made after the walk.
                cikk->X ^= OlvasottLenyomatKliens(sorok, r, s, fFej, fDatum, fSzam, fSorrend, fReszstorno);
            }
            // Goes by the codes and not by the rows, so an article without lines is handled too:
            // its average comes out as 0 and its fingerprint holds no line, matching the coalesce
            // to 0 in the comparison.
            for (int kod : olvasott) {
                TCikk& k = cikkek[kod];
                double Q = 0, A = 0;
                bool talalt = false;
                // Datum is -1 on the lines before the start, 0 on the others.
                KezdoErtekekSorokbol(k.Sorok, 0, Q, A, talalt);
                // Closes up the lines from the start date on at the front of the vector; m does
                // not overtake i, so nothing is overwritten before it is read. With one earlier
                // line out of three, indexes 1 and 2 move to 0 and 1.
                size_t m = 0;
                for (size_t i = 0; i < k.Sorok.size(); ++i) {
                    if (k.Sorok[i].Datum < 0) {
                        // A line before the start is not rewritten, so its written figures go into
                        // the fingerprint as they are stored.
                        k.X ^= IrtLenyomatKliens(k.Sorok[i], k.Null[i]);
                        continue;
                    }
                    k.Sorok[m] = std::move(k.Sorok[i]);
                    k.Null[m++] = k.Null[i];
                }
                // Cuts off the moved-out tail; the walk would otherwise go over those entries as
                // further lines.
                k.Sorok.resize(m);
                k.A = AtlagarHalmozas(k.Sorok, Q, A, talalt, [&](size_t i, const THalmozottSor& h) {
                    // Returns the line's fingerprint as it will be after the write and queues the
                    // write if one is needed.
                    k.X ^= irasok.Sor(k.Sorok[i], h, k.Null[i]);
                });
                if (k.HalmozottNull || k.Halmozott != k.A) {
                    irasok.CikkKod.push_back(kod);
                    irasok.Halmozott.push_back(k.A);
                }
                // Stored even when no figure changed, so that the next run can pass the article
                // by.
                irasok.LenyomatKod.push_back(kod);
                irasok.Lenyomat.push_back(k.X ^ CikkLenyomatKliens(kod, k.A, qint64(mag)));
                k.Sorok.clear();
                k.Null.clear();
            }
        }
        // Still under the article locks and in the same transaction, so another run cannot change
        // the figures between the reading and the writing.
        irasok.Iras(c);
        tr.Commit();
    } catch (const Exception& e) {
        // The error goes only to the log here. The run one by one will meet it again and report it
        // for the right article.
        TervixNaplo::Naploz(QStringLiteral("Halmozás cikkenként, a csoport hibája: ") + e.Message());
        return false;
    }

    // The batch is timed as a whole and each article reports an equal share. The floor of 1 avoids
    // a division by zero when the very first article is missing.
    const int db = std::max(1, vege - From);
    // Reports the articles in the order of the list, as if they had been run singly. When the run
    // is to stop at an error, it raises at the index held in vege, so no article that was left out
    // is reported as done.
    for (int i = From; i < To; ++i) {
        VisszaHivas(thvhrt_Kezdet, 1, QStringLiteral("Cikkek halmozása."));
        const int kod = kodok[size_t(i - From)];
        if (!ervenyes[size_t(i - From)] || !cikkek.contains(kod)) {
            const QString uzenet = Format(QStringLiteral("A cikk azonosító (%s) nem található!"), {aCikkKodok[i]});
            if (!aFolytatasHibaEseten)
                throw Exception(uzenet);
            VisszaHivas(thvhrt_Hibauzenet, 0, QStringLiteral("Halmozási hiba"), uzenet);
            continue;
        }
        const TCikk& k = cikkek[kod];
        // The callback gets this object, so the article, date and average are set to those of the
        // reported article before it is called.
        FCikkID = QString::number(kod);
        FCikkSzam = k.Cikkszam;
        FDatum = aDatum;
        FCikkHalmozottErtek = k.A;
        VisszaHivas(thvhrt_Szazalek, 0, QStringLiteral("Cikk halmozása."), QString(), double(i + 1) / n * 100);
        VisszaHivas(thvhrt_Veg, 1, QStringLiteral("Cikk halmozás vége"), QString(), 0, Eltelt(ido) / db);
    }
    return true;
}

// Accumulates the articles of one voucher from the voucher's own date. Called inside a transaction
// it joins that, so the voucher and its new averages are kept or dropped together.
void TTervixCikkErtekHalmozo::Bizonylat_Halmozasa(int BizFoKod, bool aFolytatasHibaEseten)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select distinct bizal.cikk, bizfo.datum from bizal "
                                " left join bizfo on (bizfo.kod = bizal.kod)  where bizal.kod = :kod")));
    if (FKapcsolat)
        q->SetConnection(FKapcsolat);
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(BizFoKod);
    q->Open();
    // A voucher without lines has no article to accumulate.
    if (q->IsEmpty())
        return;
    std::vector<int> cikkek;
    // The date comes from the voucher's head, so it is the same in each row and the first one is
    // enough.
    const TDateTime datum = q->FBN(QStringLiteral("datum"))->AsDateTime();
    for (q->First(); !q->Eof(); q->Next())
        cikkek.push_back(q->FBN(QStringLiteral("cikk"))->AsInteger());
    q->Close();
    // Articles in code order, so that two vouchers sharing articles take
    // their locks in the same order.
    std::sort(cikkek.begin(), cikkek.end());
    // A repeated code would end a batch early and accumulate the article twice; unique removes
    // only neighbours, hence the sort before it.
    cikkek.erase(std::unique(cikkek.begin(), cikkek.end()), cikkek.end());
    QStringList kodok;
    for (int k : cikkek)
        kodok << QString::number(k);
    // The voucher's articles are accumulated together: in the caller's
    // transaction (the stock engine's after-save work) or in one of their own.
    TPgTransaction tr(FKapcsolat ? FKapcsolat : DefaultPgConnection(), TPgTransactionMode::JoinOrStart);
    Cikkek_Halmozasa(kodok, datum, aFolytatasHibaEseten);
    tr.Commit();
}

// Lists the article codes in ascending order. The limit itself is left out: with 100 the list
// begins at the next higher code, so a broken-off run can go on after the last finished article.
// Zero or less gives the whole list.
void TTervixCikkErtekHalmozo::Cikk_Kodok_Lekerese(QStringList& SL, int ECikkKodtol)
{
    SL.clear();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select kod from cikk ")
                     + (ECikkKodtol > 0 ? QStringLiteral(" where kod > ") + QString::number(ECikkKodtol) : QString())
                     + QStringLiteral(" order by kod")));
    if (FKapcsolat)
        q->SetConnection(FKapcsolat);
    q->Open();
    for (q->First(); !q->Eof(); q->Next())
        SL << q->Fields()[0]->AsString();
}

// Passes the codes above ECikkKodtol on to Cikkek_Halmozasa; each batch commits by itself unless
// the caller holds a transaction open.
void TTervixCikkErtekHalmozo::Minden_Cikk_Halmozasa(TDateTime aDatum, bool aFolytatasHibaEseten, int ECikkKodtol)
{
    QStringList kodok;
    Cikk_Kodok_Lekerese(kodok, ECikkKodtol);
    Cikkek_Halmozasa(kodok, aDatum, aFolytatasHibaEseten);
}

// Hands out the SQL and the parameters instead of running them, so the caller can open the list in
// a query of its own. The article and the date are those set on the object at the time of the
// call.
void TTervixCikkErtekHalmozo::Halmozott_Ertekek_Listaja_Lekeres(QStringList& SQL, TParams& Params)
{
    SQL.clear();
    SQL << Halmozo::Halmozasi_Tetel_Lista_SQL(QString(), QString(), QStringLiteral(" where bizal.cikk = :c "))
        << QStringLiteral(" and datum >= :d ") << Halmozo::Halmozasi_Sorrend_Order_By(false, true);
    Params.Clear();
    Params.CreateParam(ftDateTime, QStringLiteral("d"))->SetAsDateTime(FDatum);
    Params.CreateParam(ftInteger, QStringLiteral("c"))->SetAsInteger(FCikkID.toInt());
}

// Gives lines that are not purchases the price of the last purchase before them, and updates the
// article's last price and date. After a purchase at 100 an issue stored at 90 becomes 100; after
// one at 120 the following issues become 120. Lines before FDatum are read for their price but not
// changed. Both outputs are 0 when no purchase is found.
void TTervixCikkErtekHalmozo::Ertekek_Helyreallitasa(bool aCsakAKovBeszerzesig, double& Utolso_Ertek,
                                                     TDateTime& Utolso_Beszerzes)
{
    TervixNaplo::Naploz(QStringLiteral("Készlet érték helyreállítás kezdete a cikken. Kód: ") + FCikkID);
    Utolso_Ertek = 0;
    Utolso_Beszerzes = 0;
    try {
        Elokeszites();
        TervixNaplo::Naploz(QStringLiteral("Kezdő dátum: ") + DateTimeToStr(FDatum));
        const int cikk = FCikkID.toInt();
        // Puts a purchase-only text into the shared date query: relation 1 looks on the start day,
        // 0 before it and 2 after the last purchase seen by the walk. The text stays in the query
        // after the method ends.
        auto Beszerzes_Datum = [&](int Relacio, TDateTime& Eredmeny) {
            FUtolsoTetelDatumQ->Close();
            FUtolsoTetelDatumQ->SetSQLText(Halmozo::UtolsoBizonylatDatumSQL(Relacio)
                                           + QStringLiteral(" and mozgas.beszerzes = True "));
            const bool van = UtolsoDatum(Relacio == 0 ? FDatum : (Relacio == 1 ? FDatum : Utolso_Beszerzes), Eredmeny);
            TervixNaplo::Naploz(QStringLiteral("Van beszerzés erre a dátumra: ") + DateTimeToStr(FDatum) + CRLF
                                + QStringLiteral("Mód: ") + QString::number(Relacio));
            TervixNaplo::Naploz(QStringLiteral("Rekordszám: ") + QString::number(van ? 1 : 0));
            if (van)
                TervixNaplo::Naploz(QStringLiteral("Új dátum: ") + DateTimeToStr(Eredmeny));
            return van;
        };
        // Chooses where the reading begins: on the start day if it has a purchase, otherwise at
        // the latest purchase before it, so that the walk knows a price when it reaches the start.
        // With a purchase five days earlier the list begins on that day.
        TDateTime D = FDatum, talalt = 0;
        if (Beszerzes_Datum(1, talalt))
            D = FDatum;
        else if (Beszerzes_Datum(0, talalt))
            D = talalt;

        TervixNaplo::Naploz(QStringLiteral("Lista megnyitása."));
        std::vector<TBizalSor> sorok;
        ListaBeolvasas(D, sorok);

        bool voltElozoBeszerzes = false;
        const bool csalad1 = TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda1Kod());
        if (csalad1) {
            TervixNaplo::Naploz(QStringLiteral("Van egyáltalán beszerzés a dátum előttről?"));
            // Made only where this setting needs it, and kept for later calls as a child of this
            // object.
            if (!FLetezik_Beszerzes_ElotteQ)
                FLetezik_Beszerzes_ElotteQ = UjQuery(QStringLiteral(
                    " select  exists (  select bizal.id from bizal  inner join bizfo on (bizfo.kod = bizal.kod) "
                    " inner join mozgas on (mozgas.kod = bizfo.mozgas)  where (bizfo.datum < :d) "
                    " and (mozgas.beszerzes) and (bizal.cikk = :c)  ) "));
            FLetezik_Beszerzes_ElotteQ->Close();
            // Asks about the time before D, where the list begins; purchases within the list are
            // noticed by the walk itself.
            FLetezik_Beszerzes_ElotteQ->ParamByName(QStringLiteral("d"))->SetAsDateTime(D);
            FLetezik_Beszerzes_ElotteQ->ParamByName(QStringLiteral("c"))->SetAsInteger(cikk);
            FLetezik_Beszerzes_ElotteQ->Open();
            voltElozoBeszerzes = FLetezik_Beszerzes_ElotteQ->Fields()[0]->AsBoolean();
            FLetezik_Beszerzes_ElotteQ->Close();
            TervixNaplo::Naploz(QStringLiteral("Létezik: ") + (voltElozoBeszerzes ? QStringLiteral("igen")
                                                                                  : QStringLiteral("nem")));
        }

        TervixNaplo::Naploz(QStringLiteral("Halmozás ciklus kezdete."));
        TervixNaplo::Naploz(QStringLiteral("Rekordszám: ") + QString::number(sorok.size()));
        QElapsedTimer eletben;
        eletben.start();
        // True once a purchase has set a price. Lines before that have nothing to be corrected to
        // and are left alone.
        bool vanErtek = false;
        int sorszam = 0;
        TPgConnection* c = FKapcsolat ? FKapcsolat : DefaultPgConnection();
        for (const TBizalSor& s : sorok) {
            ++sorszam;
            // When few lines need correcting, the walk can go on for long without a statement.
            // After 30 seconds it asks for the server's time to keep the connection in use.
            if (eletben.elapsed() > 30000) {
                const TDateTime t = TervixQuery::GetServerTime();
                TervixNaplo::Naploz(QStringLiteral("Szerver idő lekérése kapcsolat életben tartásához: ")
                                    + DateTimeToStr(t));
                TervixNaplo::Naploz(QStringLiteral("Rekord: ") + QString::number(sorszam) + QStringLiteral(" / ")
                                    + QString::number(sorok.size()));
                eletben.restart();
            }
            Nyomkovetes(QStringLiteral("Bizonylat sor olvasás."));
            bool beszerzes = s.Beszerzes;
            // With this setting a line of movement 33 counts as a purchase only if no purchase
            // came before it, either in the list or ahead of it. Otherwise it falls to the other
            // branch and may itself be re-priced.
            if (csalad1 && beszerzes && s.Mozgas_Kod == 33 && voltElozoBeszerzes) {
                TervixNaplo::Naploz(
                    QStringLiteral("Raklaposított bevét, volt előző beszerzés, ez nem lesz beszerzés típusú."));
                beszerzes = false;
            }
            if (beszerzes) {
                Nyomkovetes(QStringLiteral("Beszerzési sor."));
                if (csalad1)
                    voltElozoBeszerzes = true;
                // Compares dates, not lines: several purchases on the same date are all taken and
                // the last one's price holds for the lines after it. The first purchase of another
                // date ends the walk.
                if (aCsakAKovBeszerzesig && vanErtek && s.Datum != Utolso_Beszerzes) {
                    TervixNaplo::Naploz(QStringLiteral(
                        "Csak a következő beszerzésig mentünk, dátumok eltérnek, ezért kilépünk."));
                    break;
                }
                Utolso_Ertek = s.Ertek;
                Utolso_Beszerzes = s.Datum;
                vanErtek = true;
            } else if (vanErtek && !(s.Datum < FDatum) && s.Ertek != Utolso_Ertek) {
                Nyomkovetes(QStringLiteral("Érték eltér, módosításra előkészítjük."));
                // Each corrected line has a transaction of its own, so that corrections already
                // made are not lost when a later line fails.
                TPgTransaction tr(c);
                try {
                    FBizErtekUpdateQ1->ParamByName(QStringLiteral("Ertek"))->SetAsFloat(Utolso_Ertek);
                    FBizErtekUpdateQ1->ParamByName(QStringLiteral("id"))->SetAsInteger(s.ID);
                    FBizErtekUpdateQ1->ExecSQL();
                    // Called before the commit: an Exception raised by the handler undoes this
                    // line's change and ends the run.
                    if (OnHalmozasModositasnal)
                        OnHalmozasModositasnal(this, s.ID, s.Ertek, Utolso_Ertek);
                    tr.Commit();
                } catch (const Exception& e) {
                    TervixNaplo::NaplozHiba(e.Message());
                    tr.Rollback();
                    TervixNaplo::Naploz(QStringLiteral("Visszaforgatás: ") + e.Message());
                    throw;
                }
            }
        }
        TervixNaplo::Naploz(QStringLiteral("Bizonylat tételek feldolgozva."));
        // The article's last price may be written only if the walk has seen the last purchase. A
        // walk cut off at the next purchase has not, if there is any purchase after
        // Utolso_Beszerzes.
        bool modosithato = true;
        if (aCsakAKovBeszerzesig && vanErtek) {
            TervixNaplo::Naploz(QStringLiteral("Csak a köv. beszerzésig."));
            TDateTime kesobbi = 0;
            if (Beszerzes_Datum(2, kesobbi)) {
                modosithato = false;
                TervixNaplo::Naploz(QStringLiteral("Van még bizonylat, ezért nem módosíthatjuk a cikket. Dátum: ")
                                    + DateTimeToStr(kesobbi));
            }
        }
        if (vanErtek && modosithato) {
            TervixNaplo::Naploz(QStringLiteral("A cikken értéket módosítunk.") + CRLF + QStringLiteral("Utolsó ár: ")
                                + FloatToStr(Utolso_Ertek) + CRLF + QStringLiteral("Utolsó beszerzés: ")
                                + DateTimeToStr(Utolso_Beszerzes));
            TPgTransaction tr(c);
            // The purchase date goes out as a date, without its time of day.
            QVariantList p{Utolso_Ertek, DateTimeToQDate(Utolso_Beszerzes), cikk};
            c->ExecSQL(QStringLiteral("update cikk set ubear = $1, ubed = $2 where kod = $3"), p);
            tr.Commit();
        }
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("Cikk halmozási hiba történt, a hibaüzenet: ") + e.Message());
        throw;
    }
    TervixNaplo::Naploz(QStringLiteral("Készlet érték helyreállítás vége."));
}

// --- Debug table, self-test and negative-stock check ---------------------------------

void TTervixCikkErtekHalmozo::CreateDebugTable()
{
    // Removes an earlier table first, so that the object has at most one and its name is not lost.
    DropDebugTable();
    TPgConnection* c = Kapcsolat();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, Halmozo::Halmozasi_Tetel_Lista_SQL(QString(), QString(), QStringLiteral(" where bizal.cikk = :c "))));
    q->SetConnection(c);
    // The list is opened for its field definitions, not for real lines. The table's structure thus
    // follows Halmozasi_Tetel_Lista_SQL, and a column added there appears here by itself.
    q->ParamByName(QStringLiteral("c"))->SetAsInteger(-1);
    q->Open();
    q->FieldDefs().Add(QStringLiteral("_osszes_ertek"), ftFloat);
    q->FieldDefs().Add(QStringLiteral("_osszes_hertek"), ftFloat);
    // Numbers the rows in the order they are inserted; the self-test reads them back by it.
    q->FieldDefs().Add(QStringLiteral("OID"), ftAutoInc);
    QString nev;
    kxpgsqltools::CreateTableFromDataSet(c, q.get(), QString(), true, true, false, {}, {}, false, false, nev);
    FDebugTableName = nev;
    QStringList mezok, parameterek;
    for (const TFieldDef& d : q->FieldDefs()) {
        // Left out of the insert, because the server fills the counter.
        if (d.Name == QLatin1String("OID"))
            continue;
        mezok << kxpgsqltools::QuoteIdentifier(d.Name);
        // The parameters bear the plain field names, since DebugSorIras looks them up by the names
        // in FDebugMezok.
        parameterek << QLatin1Char(':') + d.Name;
    }
    FTmpInsertQ->SetSQLText(QStringLiteral("insert into ") + kxpgsqltools::QuoteIdentifier(FDebugTableName)
                            + QStringLiteral(" (") + mezok.join(QLatin1Char(',')) + QStringLiteral(") values (")
                            + parameterek.join(QLatin1Char(',')) + QStringLiteral(")"));
}

void TTervixCikkErtekHalmozo::DropDebugTable()
{
    if (FDebugTableName.isEmpty())
        return;
    // A failing drop is passed over. The name and the insert text are cleared in either case, so
    // that no later step writes to a table that may be gone.
    try {
        kxpgsqltools::DropTable(Kapcsolat(), FDebugTableName, true);
    } catch (const Exception&) {
    }
    FDebugTableName.clear();
    FTmpInsertQ->SetSQLText(QString());
}

// Deletes the rows but keeps the structure, so the self-test can use one table for many days
// without mixing their rows.
void TTervixCikkErtekHalmozo::EmptyDebugTable()
{
    if (!FDebugTableName.isEmpty() && kxpgsqltools::TableExists(Kapcsolat(), FDebugTableName))
        kxpgsqltools::ExecSQLParams(Kapcsolat(),
                                    QStringLiteral("delete from ") + kxpgsqltools::QuoteIdentifier(FDebugTableName),
                                    {}, {});
}

// Stores a copy of the line with the computed figures in place of hertek, hmennyiseg and ertek;
// the other columns go over unchanged. Sor and FDebugMezok have to come from the same
// ListaBeolvasas call.
void TTervixCikkErtekHalmozo::DebugSorIras(const QVariantList& Sor, double HErtek, double HMennyiseg, double Ertek)
{
    Nyomkovetes(QStringLiteral("Módosítás jelző kivétele."));
    Nyomkovetes(QStringLiteral("Debug tábla rekord beállítások."));
    double mennyiseg = 0;
    for (int i = 0; i < FDebugMezok.size(); ++i) {
        const QString& m = FDebugMezok[i];
        TParam* p = FTmpInsertQ->ParamByName(m);
        if (m == QLatin1String("hertek"))
            p->SetAsFloat(HErtek);
        else if (m == QLatin1String("hmennyiseg"))
            p->SetAsFloat(HMennyiseg);
        else if (m == QLatin1String("ertek"))
            p->SetAsFloat(Ertek);
        else
            p->SetValue(Sor.value(i));
        if (m == QLatin1String("mennyiseg"))
            mennyiseg = Sor.value(i).toDouble();
    }
    // The line's total value: 4 pieces at 3 give 12. The next one is the value of the running
    // stock after the line.
    FTmpInsertQ->ParamByName(QStringLiteral("_osszes_ertek"))->SetAsFloat(Ertek * mennyiseg);
    FTmpInsertQ->ParamByName(QStringLiteral("_osszes_hertek"))->SetAsFloat(HErtek * HMennyiseg);
    FTmpInsertQ->ExecSQL();
    Nyomkovetes(QStringLiteral(" - kész."));
}

// Checks that the walk can be started on any day with a movement: from each such day it
// accumulates into the debug table and expects the stored final average and the stored figures
// line by line. It needs a finished accumulation of the article to compare with. The first
// difference raises and ends the test.
void TTervixCikkErtekHalmozo::Halmozo_Rutin_Tesztelese_Egy_Cikkre(TDateTime BazisDatum)
{
    Q_UNUSED(BazisDatum);
    VisszaHivas(thvhrt_Kezdet, 1, QStringLiteral("Cikk halmozás tesztelése."));
    const int cikk = FCikkID.toInt();
    TPgConnection* c = Kapcsolat();
    auto Lekerdezes = [c](const QString& SQL) {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, SQL));
        q->SetConnection(c);
        return q;
    };
    auto h = Lekerdezes(QStringLiteral("select halmozott from cikk where kod = :c"));
    h->ParamByName(QStringLiteral("c"))->SetAsInteger(cikk);
    h->Open();
    // An article that is not found counts with an average of 0.
    const double tarolt = h->IsEmpty() ? 0 : h->Fields()[0]->AsFloat();
    VisszaHivas(thvhrt_Uzenet, 1, QStringLiteral("Éles halmozott listából való dátumkigyűjtés."));
    auto napok = Lekerdezes(QStringLiteral("select distinct cast(bizfo.datum as date) as nap from bizal "
                                           " inner join bizfo on (bizfo.kod = bizal.kod) where bizal.cikk = :c "
                                           " order by 1"));
    napok->ParamByName(QStringLiteral("c"))->SetAsInteger(cikk);
    napok->Open();
    QList<TDateTime> lista;
    for (napok->First(); !napok->Eof(); napok->Next())
        lista << napok->Fields()[0]->AsDateTime();
    napok->Close();
    // The debug mode ends with the test, whatever its outcome.
    struct TVissza {
        TTervixCikkErtekHalmozo* H;
        ~TVissza()
        {
            try {
                H->SetUseDebugTable(false);
            } catch (...) {
                // The destructor never raises: the test's own outcome is the one reported.
            }
        }
    } vissza{this};
    for (TDateTime nap : lista) {
        const QString napSzoveg = DatumPontokkal(nap);
        try {
            VisszaHivas(thvhrt_Uzenet, 1, QStringLiteral("Virtuális halmozás erre a napra: ") + napSzoveg);
            SetDatum(nap);
            // Makes the table on the first day only; on later days the call changes nothing and
            // EmptyDebugTable clears what an earlier day left.
            SetUseDebugTable(true);
            EmptyDebugTable();
            Halmoz(false, 0, 0);
            // Exact, as in Valtozott: both sides come from the same rounding, so even the smallest
            // difference is one of calculation.
            if (FCikkHalmozottErtek != tarolt)
                throw Exception(Format(QStringLiteral("A hErtek eltér: összes (%f) <> rész (%f)!"),
                                       {tarolt, FCikkHalmozottErtek}));
            VisszaHivas(thvhrt_Uzenet, 1, QStringLiteral("Virtuális és valós tételek összevetése."));
            auto virt = Lekerdezes(QStringLiteral("select * from ") + kxpgsqltools::QuoteIdentifier(FDebugTableName)
                                   + QStringLiteral(" order by oid"));
            virt->Open();
            auto elo = Lekerdezes(QStringLiteral("select id, ertek, mennyiseg, hertek, hmennyiseg from bizal "
                                                 " where cikk = :c order by id"));
            elo->ParamByName(QStringLiteral("c"))->SetAsInteger(cikk);
            elo->Open();
            bool elter = false;
            for (virt->First(); !virt->Eof() && !elter; virt->Next()) {
                const int id = virt->FieldByName(QStringLiteral("id"))->AsInteger();
                VisszaHivas(thvhrt_Uzenet, 1, QStringLiteral("Virtuális tétel összevetése: ") + QString::number(id));
                // A line in the debug table that the live list does not have is a difference too.
                if (!elo->Locate(QStringLiteral("id"), id)) {
                    elter = true;
                    break;
                }
                for (const char* m : {"ertek", "mennyiseg", "hertek", "hmennyiseg"}) {
                    const QString n = QString::fromLatin1(m);
                    if (virt->FieldByName(n)->AsFloat() != elo->FieldByName(n)->AsFloat()) {
                        elter = true;
                        break;
                    }
                }
            }
            if (elter) {
                frmTervixMsgDialog::TervixShowMessage(
                    QStringLiteral("A tesztelés hibába futott. Az eredeti és a napi táblázatok következnek!"));
                // Both lists are shown before the exception, since the debug table is dropped when
                // the method is left.
                kxdebugtools::ShowDataSetDebugWindow(elo.get(), true);
                kxdebugtools::ShowDataSetDebugWindow(virt.get(), true);
                throw Exception(QStringLiteral("Táblázat eltérés!"));
            }
            EmptyDebugTable();
        } catch (const EAbort&) {
            // A silent abort goes on as it is; wrapped into the exception below it would turn into
            // an error message.
            throw;
        } catch (const Exception& e) {
            // Adds the day to the message, because the same article is tested once for each of its
            // days.
            throw Exception(QStringLiteral("Újrahalmozási teszt hiba. Nap: ") + napSzoveg
                            + QStringLiteral(". Üzenet: ") + e.Message());
        }
    }
    VisszaHivas(thvhrt_Veg, 1, QStringLiteral("A cikk halmozás tesztelése sikeres volt!"));
}

// Tests the articles one after the other. A code that is not found or a test that fails raises and
// ends the whole run, so the final message is sent only if the whole list has passed.
void TTervixCikkErtekHalmozo::Halmozo_Rutin_Tesztelese_Ezen_Cikkekre(const QStringList& Cikk_Kodok,
                                                                      TDateTime BazisDatum)
{
    VisszaHivas(thvhrt_Kezdet, 0, QStringLiteral("Halmozás tesztelés cikkekre"));
    const int n = int(Cikk_Kodok.size());
    for (int i = 0; i < n; ++i) {
        SetCikkID(Cikk_Kodok[i]);
        VisszaHivas(thvhrt_Szazalek, 0, QStringLiteral("Halmozás tesztelés cikkekre"), QString(),
                    double(i + 1) / n * 100);
        Halmozo_Rutin_Tesztelese_Egy_Cikkre(BazisDatum);
    }
    VisszaHivas(thvhrt_Veg, 0, QStringLiteral("A teljes tesztelés sikeres volt!"));
}

void TTervixCikkErtekHalmozo::Halmozo_Rutin_Tesztelese_Minden_Cikkre(TDateTime BazisDatum)
{
    QStringList kodok;
    Cikk_Kodok_Lekerese(kodok, 0);
    Halmozo_Rutin_Tesztelese_Ezen_Cikkekre(kodok, BazisDatum);
}

// The first of three steps: this prepares the two queries and the result table,
// Negativba_Meno_Keszlet then runs once per article and collects into that table, and
// Negativba_Meno_Keszlet_Lezaras lets go of them. The table's name goes back to the caller, who
// reads the result.
void TTervixCikkErtekHalmozo::Negativba_Meno_Keszlet_Inicializalas(int aDummy, QString& oTempTable)
{
    Q_UNUSED(aDummy);
    Negativba_Meno_Keszlet_Lezaras();
    FNegKeszEll_PreSum.reset(CreateTervixQuery(nullptr, QStringLiteral(
        " select  sum(mozgas.keszletmod * bizal.mennyiseg)  from bizal  left join bizfo on (bizal.kod = bizfo.kod) "
        " left join mozgas on (mozgas.kod = bizfo.mozgas)  where bizal.cikk = :c  and bizfo.datum < :d")));
    FNegKeszEll_QLista.reset(CreateTervixQuery(
        nullptr, Halmozo::Halmozasi_Tetel_Lista_SQL(QString(), QString(), QStringLiteral(" where bizal.cikk = :c "))
                     + QStringLiteral(" and ((bizfo.datum >= :d1) and (bizfo.datum <= :d2)) ")
                     + Halmozo::Halmozasi_Sorrend_Order_By(false, true)));
    FNegKeszEll_PreSum->SetConnection(Kapcsolat());
    FNegKeszEll_QLista->SetConnection(Kapcsolat());
    QString nev;
    // A temporary table is seen only on the connection that made it, so the queries and the later
    // inserts have to use the same one.
    kxpgsqltools::UniqueTempTableName(Kapcsolat(), nev);
    kxpgsqltools::ExecSQLParams(Kapcsolat(),
                                QStringLiteral("create temporary table ") + kxpgsqltools::QuoteIdentifier(nev)
                                    + QStringLiteral(" (kod serial primary key, cikk integer, nap date, "
                                                     "mennyiseg double precision, mennyiseg2 double precision)"),
                                {}, {});
    // Set last: if creating the table fails, the name stays empty and Negativba_Meno_Keszlet
    // refuses to run.
    FNegKeszEll_Eredmeny = nev;
    oTempTable = nev;
}

// Adds up the stock of the selected article from the quantities alone, without the clamping at
// zero that the walk does, and records the days that close below zero. With a table name given, it
// also logs each line with the stock before and after it.
void TTervixCikkErtekHalmozo::Negativba_Meno_Keszlet(int aDummy, TDateTime aDatumTol, TDateTime aDatumIg,
                                                     const QString& aNaploTempTablaNev)
{
    Q_UNUSED(aDummy);
    if (!FNegKeszEll_PreSum || FNegKeszEll_Eredmeny.isEmpty())
        throw Exception(QStringLiteral("A negatív készlet ellenőrzés nincs inicializálva!"));
    if (FCikkID.isEmpty())
        throw Exception(QStringLiteral("A cikket meg kell adni!"));
    TPgConnection* c = Kapcsolat();
    const int cikk = FCikkID.toInt();
    const QString eredmeny = kxpgsqltools::QuoteIdentifier(FNegKeszEll_Eredmeny);
    const TDateTime tol = std::floor(aDatumTol);
    // The last millisecond of the closing day, as the query's upper limit is inclusive; a voucher
    // in the afternoon of that day still counts.
    const TDateTime ig = std::floor(aDatumIg) + 1.0 - 1.0 / 86400000.0;
    // Goes on from the highest key, because the articles share one result table and the rows are
    // inserted with their keys given.
    int szamlalo = c->QueryValue(QStringLiteral("select coalesce(max(kod), 0) from ") + eredmeny).toInt();
    auto Rogzites = [&](TDateTime Nap, double S, double Tarolt) {
        // Keeps a day if either the summed stock or the quantity stored on its last line is
        // negative.
        if (S >= 0 && Tarolt >= 0)
            return;
        // One row per article and day: a second finding for the same day, as when a period is
        // checked again, updates the row instead of adding another.
        const int kod = c->QueryValue(QStringLiteral("select coalesce((select kod from ") + eredmeny
                                          + QStringLiteral(" where nap = $1 and cikk = $2 limit 1), 0)"),
                                      {DateTimeToQDate(Nap), cikk})
                            .toInt();
        if (kod == 0)
            c->ExecSQL(QStringLiteral("insert into ") + eredmeny
                           + QStringLiteral(" (kod, cikk, nap, mennyiseg, mennyiseg2) "
                                            "values ($1, $2, $3, $4, $5)"),
                       {++szamlalo, cikk, DateTimeToQDate(Nap), S, Tarolt});
        else
            c->ExecSQL(QStringLiteral("update ") + eredmeny
                           + QStringLiteral(" set mennyiseg = $1, mennyiseg2 = $2 where kod = $3"),
                       {S, Tarolt, kod});
    };
    FNegKeszEll_PreSum->Close();
    FNegKeszEll_PreSum->ParamByName(QStringLiteral("c"))->SetAsInteger(cikk);
    FNegKeszEll_PreSum->ParamByName(QStringLiteral("d"))->SetAsDateTime(tol);
    FNegKeszEll_PreSum->Open();
    double S = FNegKeszEll_PreSum->Fields()[0]->AsFloat();
    FNegKeszEll_PreSum->Close();
    // Stock that is already short when the period begins is recorded on the day before it, with 0
    // in place of the stored quantity, as no line belongs to it.
    if (S < 0)
        Rogzites(tol - 1, S, 0);

    FNegKeszEll_QLista->Close();
    FNegKeszEll_QLista->ParamByName(QStringLiteral("c"))->SetAsInteger(cikk);
    FNegKeszEll_QLista->ParamByName(QStringLiteral("d1"))->SetAsDateTime(tol);
    FNegKeszEll_QLista->ParamByName(QStringLiteral("d2"))->SetAsDateTime(ig);
    FNegKeszEll_QLista->Open();
    TTervixQuery* l = FNegKeszEll_QLista.get();
    QString naploInsert;
    QStringList naploMezok;
    if (!aNaploTempTablaNev.isEmpty()) {
        // A second run of the list with the same parameters serves as the pattern for the log
        // table, so that the three extra fields do not get into the list being walked.
        std::unique_ptr<TTervixQuery> d(CreateTervixQuery(nullptr, l->SQL()->Text()));
        d->SetConnection(c);
        for (int i = 0; i < l->Params().Count(); ++i)
            d->Params()[i]->SetValue(l->Params()[i]->Value());
        d->Open();
        d->FieldDefs().Add(QStringLiteral("NR"), ftInteger);
        d->FieldDefs().Add(QStringLiteral("KISZAMOLT_MENNYISEG_ELOTTE"), ftFloat);
        d->FieldDefs().Add(QStringLiteral("KISZAMOLT_MENNYISEG_UTANA"), ftFloat);
        QString nev;
        kxpgsqltools::CreateTableFromDataSet(c, d.get(), aNaploTempTablaNev, true, true, false, {}, {}, true, true,
                                             nev);
        // The columns and their $ numbers follow the field definitions: the list's own fields
        // first, then NR and the two quantities. The values below have to be appended in the same
        // order.
        QStringList oszlopok, helyek;
        int n = 0;
        for (const TFieldDef& f : d->FieldDefs()) {
            oszlopok << kxpgsqltools::QuoteIdentifier(f.Name);
            naploMezok << f.Name;
            helyek << QLatin1Char('$') + QString::number(++n);
        }
        naploInsert = QStringLiteral("insert into ") + kxpgsqltools::QuoteIdentifier(nev) + QStringLiteral(" (")
                      + oszlopok.join(QLatin1Char(',')) + QStringLiteral(") values (") + helyek.join(QLatin1Char(','))
                      + QStringLiteral(")");
    }
    int nr = 0;
    for (l->First(); !l->Eof();) {
        // The receipts and issues of a day come to one result at its end: from 5, an issue of 8
        // gives -3 and a receipt of 4 on the same day gives 1, so that day is not recorded.
        const double elotte = S;
        S += l->FieldByName(QStringLiteral("keszletmod"))->AsInteger()
             * l->FieldByName(QStringLiteral("mennyiseg"))->AsFloat();
        if (!naploInsert.isEmpty()) {
            QVariantList v;
            for (TField* f : l->Fields())
                v << f->AsVariant();
            v << ++nr << elotte << S;
            c->ExecSQL(naploInsert, v);
        }
        // The day and the stored quantity are read before Next moves the query on; after it the
        // fields belong to the following line.
        const TDateTime nap = std::floor(l->FieldByName(QStringLiteral("datum"))->AsDateTime());
        const double tarolt = l->FieldByName(QStringLiteral("hmennyiseg"))->AsFloat();
        l->Next();
        // The last line of a day is known only by looking at the next one: the list has ended or
        // its date is another day.
        if (l->Eof() || std::floor(l->FieldByName(QStringLiteral("datum"))->AsDateTime()) != nap)
            Rogzites(nap, S, tarolt);
    }
    l->Close();
}

// Frees the queries and forgets the table's name, but does not drop the table: the caller can
// still read it, and PostgreSQL removes it with the session. It may be called with nothing
// prepared.
void TTervixCikkErtekHalmozo::Negativba_Meno_Keszlet_Lezaras()
{
    FNegKeszEll_PreSum.reset();
    FNegKeszEll_QLista.reset();
    FNegKeszEll_Eredmeny.clear();
}

// --- Class-less routines -------------------------------------------------------------

namespace Halmozo {

// Makes the shared object on first use. It belongs to Peldany, so callers must not delete it or
// keep the pointer beyond CikkErtekHalmozoFelszabaditas. What one caller sets on it the next one
// finds, which is why the routines below set the debug flags each time.
TTervixCikkErtekHalmozo* GetCikkErtekHalmozo()
{
    if (!Peldany())
        Peldany() = std::make_unique<TTervixCikkErtekHalmozo>();
    return Peldany().get();
}

void CikkErtekHalmozoFelszabaditas() { Peldany().reset(); }

void Bizonylat_Halmozas_Futtatas(int BizFoKod)
{
    const int regi = TervixCommonTools::ScreenCursorLekeres();
    TervixCommonTools::ScreenCursorBeallitas(-11);   // hourglass
    {
        // Puts the earlier cursor back when the block is left, also when the accumulation raises.
        TRestoreGuard helyreallitas([&] { TervixCommonTools::ScreenCursorBeallitas(regi); });
        TTervixCikkErtekHalmozo* h = GetCikkErtekHalmozo();
        h->SetUseDebugTable(false);
        h->SetUseDebugOrder(false);
        // False: the first article that fails raises to the caller, and the transaction of the
        // voucher's articles is not committed.
        h->Bizonylat_Halmozasa(BizFoKod, false);
    }
}

// Accumulates one article from the date given. Setting the article comes first and raises for an
// unknown code, before the rest of the shared object is changed.
void Cikk_Halmozas_Futtatas(int CikkKod, TDateTime Datum)
{
    TTervixCikkErtekHalmozo* h = GetCikkErtekHalmozo();
    h->SetCikkID(QString::number(CikkKod));
    h->SetDatum(Datum);
    h->SetUseDebugTable(false);
    // Needed even when the flag is already off: it empties the list's SQL, so both texts are built
    // again. Without that, Halmoz could run with the purchase-only date query that
    // Ertekek_Helyreallitasa leaves in the shared object.
    h->SetUseDebugOrder(false);
    h->Halmoz(false, 0, 0);
}

void Cikk_Ertek_Helyreallitas_Futtatas(int CikkKod, bool CsakAKovBeszerzesig, const TOnHalmozasModositasnal& Handler,
                                       TDateTime Datum)
{
    TTervixCikkErtekHalmozo* h = GetCikkErtekHalmozo();
    h->SetCikkID(QString::number(CikkKod));
    h->SetDatum(Datum);
    h->SetUseDebugTable(false);
    h->SetUseDebugOrder(false);
    h->OnHalmozasModositasnal = Handler;
    double e = 0;
    TDateTime d = 0;
    {
        // The object outlives this call, so the handler is taken off on any way out; it may refer
        // to variables of the caller that are gone afterwards.
        TRestoreGuard vissza([&] { h->OnHalmozasModositasnal = nullptr; });
        // The last price and date are not passed on; the routine is called here for its changes in
        // the database.
        h->Ertekek_Helyreallitasa(CsakAKovBeszerzesig, e, d);
    }
}

// The one place that defines the accumulation order; the lists and the negative-stock check all
// take it from here, as the running figures mean something only in that order. Forditott turns
// each key round, which gives the exact reverse. Minositett puts the table name before the column,
// for lists where the bare name would be ambiguous.
QString Halmozasi_Sorrend_Order_By(bool Forditott, bool Minositett)
{
    const QString asc = Forditott ? QStringLiteral(" desc ") : QStringLiteral(" asc ");
    const QString desc = Forditott ? QStringLiteral(" asc ") : QStringLiteral(" desc ");
    auto m = [Minositett](const QString& tabla, const QString& oszlop) {
        return Minositett ? tabla + QLatin1Char('.') + oszlop : oszlop;
    };
    QStringList kulcsok;
    QString eleje;
    if (TervixCommonTools::IsAtlagarasKeszletSzukitett()) {
        eleje = QStringLiteral(" order by ") + CRLF;
        // A partial reversal is placed right after the voucher it reverses: number 57 reversing 12
        // sorts as 12.5, after 12 and before 13. The $ marks where the table name goes.
        QString storno = QStringLiteral("(cast((case when $bfo_reszstornozott_bizfo_kod is null then $kod else "
                                        "$bfo_reszstornozott_bizfo_kod + 0.5 end) as numeric))");
        storno.replace(QLatin1Char('$'), Minositett ? QStringLiteral("bizfo.") : QString());
        kulcsok << m(QStringLiteral("bizfo"), QStringLiteral("datum")) + asc
                << m(QStringLiteral("bizfo"), QStringLiteral("bfo_halmozas_sorrend")) + asc << storno + asc
                << m(QStringLiteral("bizal"), QStringLiteral("id")) + asc;
    } else {
        // On the same date a higher keszletmod comes first, so receipts (1) precede issues (-1)
        // and the stock does not dip below zero just because of the numbering. The line id at the
        // end makes the order definite, which repeatable figures depend on.
        eleje = QStringLiteral(" order by ");
        kulcsok << m(QStringLiteral("bizfo"), QStringLiteral("datum")) + asc
                << m(QStringLiteral("mozgas"), QStringLiteral("keszletmod")) + desc
                << m(QStringLiteral("bizfo"), QStringLiteral("szam")) + asc
                << m(QStringLiteral("bizal"), QStringLiteral("id")) + asc;
    }
    return eleje + kulcsok.join(QStringLiteral(", ") + CRLF) + CRLF;
}

QString ReszstornoOszlopok() { return QStringLiteral(" bizfo.bfo_reszstornozott_bizfo_kod, bizfo.bfo_halmozas_sorrend "); }

// The same two columns, in the same order and under the same names, but as typed nulls.
QString ReszstornoOszlopokNullal()
{
    return QStringLiteral(
        " cast(NULL as integer) as bfo_reszstornozott_bizfo_kod, cast(NULL as integer) bfo_halmozas_sorrend");
}

// Brings its own trailing comma, or nothing at all, so it can be set between other columns without
// leaving a stray comma. The condition is the one that makes the order use these columns.
QString ReszstornoOszlopokSQL()
{
    return TervixCommonTools::IsAtlagarasKeszletSzukitett() ? ReszstornoOszlopok() + QLatin1Char(',') : QString();
}

// Builds the common line list from three pieces of the caller. Elotag comes right after "select";
// Kapcsolas stands after the bizfo join and may refer to bizal and bizfo but not yet to mozgas or
// cikk; Feltetel has to bring its own "where", and callers append further conditions with "and".
// The inner joins leave out lines without a movement or an article.
QString Halmozasi_Tetel_Lista_SQL(const QString& Elotag, const QString& Kapcsolas, const QString& Feltetel)
{
    QStringList d;
    d << QStringLiteral("select ") + Elotag + QStringLiteral(" bizfo.kod, bizfo.datum, bizfo.szam, bizfo.bfo_tipus, "
                                                             "bizfo.letrehozva, ")
      << QStringLiteral(" bizal.hnegamennyiseg, ") << ReszstornoOszlopokSQL()
      << QStringLiteral(" mozgas.kod as mozgas_kod, mozgas.keszletmod, mozgas.beszerzes, ")
      << QStringLiteral(" bizal.id, bizal.cikk, cikk.cikkszam, ")
      << QStringLiteral(" bizal.mennyiseg, bizal.ertek, bizal.hertek, bizal.hmennyiseg ")
      << QStringLiteral(" from bizal ") << QStringLiteral(" inner join bizfo on (bizfo.kod = bizal.kod) ") << Kapcsolas
      << QStringLiteral(" inner join mozgas on (bizfo.mozgas = mozgas.kod) ")
             + QStringLiteral(" inner join cikk on (bizal.cikk = cikk.kod) ")
      << Feltetel;
    return d.join(CRLF) + CRLF;
}

// The latest type-0 day of article :c on (1), after (2) or, with another value, before :d. For
// relation 2 this is the last such day, not the next one. The condition on bfo_tipus drops the
// lines the left join found no voucher for. It ends inside the "where", so a caller can append a
// condition on mozgas.
QString UtolsoBizonylatDatumSQL(int Relacio)
{
    const QString rel = Relacio == 1 ? QStringLiteral("=") : Relacio == 2 ? QStringLiteral(">") : QStringLiteral("<");
    return QStringLiteral("select max(bizfo.datum) from bizal  left join bizfo on (bizal.kod = bizfo.kod and "
                          "bizfo.datum ")
           + rel
           + QStringLiteral(" :d) ") + QStringLiteral(" left join mozgas on (bizfo.mozgas = mozgas.kod) ")
           + QStringLiteral(" where bizal.cikk = :c ") + QStringLiteral(" and bizfo.bfo_tipus = 0 ");
}

// True means that the voucher may be changed, the opposite of VirelLezartIdoszakEllenorzes.
// Without average-price stock there is no limit. The closing day itself is still open: only a date
// before it is refused, with a message.
bool LezartIdoszakEllenorzes(TDateTime Datum)
{
    if (!TervixCommonTools::IsAtlagarasKeszlet())
        return true;
    const QDate lezaras = TervixCommonTools::KeszletLezarasDatum();
    if (lezaras > DateTimeToQDate(Datum)) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Lezárt időszak, ")
                                               + DatumPontokkal(QDateToDateTime(lezaras))
                                               + QStringLiteral(" dátumnál korábbi bizonylat nem módosítható/készíthető!"));
        return false;
    }
    return true;
}

TDateTime VirelLezarasAlapDatum() { return EncodeDate(2013, 1, 1); }

// Reads the option afresh, so a closing made on another workstation counts at once. An empty or
// unreadable value gives 0, which leaves only the fixed limit in force.
TDateTime VirelLezarasOpcioDatum()
{
    GlobalOpcioTabla()->Refresh();
    const QString s = GlobalOpcioTabla()->ReadText(QStringLiteral("KESZLET.LEZARAS.DATUM"), QString());
    if (s.trimmed().isEmpty())
        return 0;
    try {
        return std::floor(TTervixAlapOpcioTabla::_StrToDate(s));
    } catch (const Exception&) {
        return 0;
    }
}

// True means closed. The fixed limit is checked first and the option is read only when the date
// passes it; hatar holds the limit that refused the date, for the message.
bool VirelLezartIdoszakEllenorzes(bool Uzenettel, bool Kivetellel, TDateTime Datum)
{
    TDateTime hatar = VirelLezarasAlapDatum();
    bool lezart = Datum < hatar;
    if (!lezart) {
        hatar = VirelLezarasOpcioDatum();
        lezart = Datum < hatar;
    }
    if (lezart && Uzenettel) {
        const QString t = QStringLiteral("Lezárt időszak! ") + DatumPontokkal(hatar)
                          + QStringLiteral("-nál korábbi bizonylat nem rögzíthető/módosítható!");
        // The exception is raised only together with Uzenettel; without it the caller has to go by
        // the return value.
        if (Kivetellel)
            throw Exception(t);
        frmTervixMsgDialog::TervixShowMessage(t);
    }
    return lezart;
}

void VirelHalmozasZarEllenorzes()
{
    // Raises when the named lock cannot be had, which the message takes as a sign that an
    // accumulation is running.
    if (!GlobalZarolasObjektum()->Zar_Letrehozasa(QStringLiteral("Virel Nyomda halmozás"), QStringLiteral("1"), true))
        throw Exception(QStringLiteral(
            "A készlet programban jelenleg éppen halmozás folyik, így a bizonylat rögzítése/módosítása nem lehetséges!"));
}

TDateTime UjrahalmozasKezdoDatum() { return EncodeDate(2012, 1, 1); }

// Parses an article range and accepts only digits in it. An empty Hiba means success; otherwise it
// holds up to three lines, from the general message to the exact cause, and Tartomany must not be
// used.
void CikkTartomanyFeldolgozas(const QString& Szoveg, TKXRange& Tartomany, QString& Hiba)
{
    Hiba.clear();
    QString e;
    kxrangeparser::ParseRange(Szoveg, Tartomany, false, false, e);
    auto CsakSzamjegy = [](const QString& s) {
        // An empty text passes here, so that a range with one open end is accepted; a single value
        // is tested for emptiness separately below.
        for (QChar ch : s)
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
                return false;
        return true;
    };
    if (!e.isEmpty()) {
        Hiba = QStringLiteral("Hibás tartomány!") + QLatin1Char('\r') + e;
    } else {
        QString belso;
        bool hibas = false;
        for (const TKXRangeItem& it : Tartomany.Items) {
            const QString v1 = it.Value1.isValid() ? it.Value1.toString() : QString();
            const QString v2 = it.Value2.isValid() ? it.Value2.toString() : QString();
            const bool jo = it.IsRange ? (CsakSzamjegy(v1) && CsakSzamjegy(v2)) : (!v1.isEmpty() && CsakSzamjegy(v1));
            if (!jo) {
                belso = QStringLiteral("Érvénytelen elem: \"") + (it.IsRange ? v1 + QLatin1Char('-') + v2 : v1)
                        + QStringLiteral("\"!");
                hibas = true;
                // Only the first bad element is reported.
                break;
            }
        }
        // Text that parses without an error but holds no element is refused too.
        if (!hibas && Tartomany.Items.isEmpty()) {
            belso = QStringLiteral("Üres tartomány!");
            hibas = true;
        }
        if (hibas)
            Hiba = QStringLiteral("Hibás cikk tartomány!") + QLatin1Char('\r') + belso;
    }
    if (!Hiba.isEmpty())
        Hiba = QStringLiteral("Cikk tartomány érték hiba.") + QLatin1Char('\r') + Hiba;
}

namespace {

// Bob Jenkins' lookup3 as the server's hash functions run it: the state
// started from the length and the 64-bit seed, the key read as
// little-endian words, the low byte of the last word's c left to the length.
struct TLookup3 {
    quint32 a, b, c;

    // k has to stay between 1 and 31, as a shift by the full 32 bits is undefined in C++.
    static quint32 Rot(quint32 x, int k) { return (x << k) | (x >> (32 - k)); }
    // The steps, their order and the wrap-around of the unsigned words are part of the algorithm.
    // Any change makes the client's hashes differ from the server's, and the stored fingerprints
    // would stop matching.
    void Mix()
    {
        a -= c, a ^= Rot(c, 4), c += b;
        b -= a, b ^= Rot(a, 6), a += c;
        c -= b, c ^= Rot(b, 8), b += a;
        a -= c, a ^= Rot(c, 16), c += b;
        b -= a, b ^= Rot(a, 19), a += c;
        c -= b, c ^= Rot(b, 4), b += a;
    }
    quint64 Final()
    {
        c ^= b, c -= Rot(b, 14);
        a ^= c, a -= Rot(c, 11);
        b ^= a, b -= Rot(a, 25);
        c ^= b, c -= Rot(b, 16);
        a ^= c, a -= Rot(c, 4);
        b ^= a, b -= Rot(a, 14);
        c ^= b, c -= Rot(b, 24);
        // The 64-bit result has b in the upper half and c in the lower one, as the server puts it
        // together.
        return (quint64(b) << 32) | c;
    }
    TLookup3(quint32 Hossz, qint64 Mag)
    {
        a = b = c = 0x9e3779b9u + Hossz + 3923095;
        // A seed of 0 skips the extra mixing, as on the server; running Mix regardless would give
        // other hashes for it.
        if (Mag != 0) {
            a += quint32(quint64(Mag) >> 32);
            b += quint32(quint64(Mag));
            Mix();
        }
    }
};

// Reads n bytes, 0 to 4, as a little-endian number on a machine of either byte order: the bytes 1,
// 2, 3 give 0x030201, and n = 0 gives 0.
quint32 Szo(const unsigned char* k, int n)
{
    if (n == 4)
        return qFromLittleEndian<quint32>(k);
    quint32 w = 0;
    for (int i = n - 1; i >= 0; --i)
        w = (w << 8) | k[i];
    return w;
}

// Takes the key in blocks of 12 bytes and adds what is left before Final. Of 17 bytes, 12 go
// through Mix, then 4 go to a and 1 to b. The length in the starting state keeps keys apart that
// differ only in trailing zero bytes.
qint64 BajtHash(const unsigned char* k, int Hossz, qint64 Mag)
{
    TLookup3 h(quint32(Hossz), Mag);
    for (; Hossz >= 12; k += 12, Hossz -= 12) {
        h.a += Szo(k, 4);
        h.b += Szo(k + 4, 4);
        h.c += Szo(k + 8, 4);
        h.Mix();
    }
    // Shifted up by one byte, because the lowest byte of c is reserved for the length.
    if (Hossz > 8)
        h.c += Szo(k + 8, Hossz - 8) << 8;
    if (Hossz > 4)
        h.b += Szo(k + 4, std::min(Hossz, 8) - 4);
    if (Hossz > 0)
        h.a += Szo(k, std::min(Hossz, 4));
    return qint64(h.Final());
}

}  // namespace

qint64 Float8Hash(double Ertek, qint64 Mag)
{
    // Every zero hashes as the seed itself, every NaN as one.
    if (Ertek == 0)
        return Mag;
    // The bit patterns of NaN vary, so one is chosen to make them hash alike. The zero case above
    // likewise makes 0 and -0 equal.
    if (std::isnan(Ertek))
        Ertek = std::numeric_limits<double>::quiet_NaN();
    quint64 bitek = 0;
    std::memcpy(&bitek, &Ertek, sizeof bitek);
    // The low word of a little-endian double goes to a, the high one to b.
    TLookup3 h(8, Mag);
    h.a += quint32(bitek);
    h.b += quint32(bitek >> 32);
    return qint64(h.Final());
}

qint64 Int8Hash(qint64 Ertek, qint64 Mag)
{
    // The high word folded into the low one, so that a value that fits in
    // 32 bits hashes as that 32-bit value.
    const quint32 felso = quint32(quint64(Ertek) >> 32);
    // For 5 the upper word is 0 and for -5 it is all ones, which ~ turns into 0; both leave the
    // lower word as it is. 4294967297 has 1 in each half and folds to 0.
    const quint32 also = quint32(quint64(Ertek)) ^ (Ertek >= 0 ? felso : ~felso);
    TLookup3 h(4, Mag);
    h.a += also;
    return qint64(h.Final());
}

// Hashes the bytes as they are, so the text has to be in the server's own encoding for the result
// to match.
qint64 TextHash(QByteArrayView Utf8, qint64 Mag)
{
    return BajtHash(reinterpret_cast<const unsigned char*>(Utf8.data()), int(Utf8.size()), Mag);
}

// Turns the server's text form of a timestamp into its microseconds since the start of 2000: one
// day and 1.5 seconds after it gives 86401500000. False means text in another form, such as one
// with a time zone; OlvasottLenyomatKliens then makes the article be read again.
bool TimestampMikro(QByteArrayView Szoveg, qint64& Mikro)
{
    if (Szoveg == "infinity") {
        Mikro = std::numeric_limits<qint64>::max();
        return true;
    }
    if (Szoveg == "-infinity") {
        Mikro = std::numeric_limits<qint64>::min();
        return true;
    }
    const char* p = Szoveg.data();
    const char* const e = p + Szoveg.size();
    // Reads at least Legalabb and at most 12 digits, so years with more than four digits work and
    // the number cannot overflow.
    auto szam = [&](qint64& n, int Legalabb) {
        const char* k = p;
        n = 0;
        while (p < e && *p >= '0' && *p <= '9' && p - k < 12)
            n = n * 10 + (*p++ - '0');
        return p - k >= Legalabb;
    };
    // Steps over the character even when it is the wrong one; that does no harm, as the whole
    // parse then ends with false.
    auto jel = [&](char c) { return p < e && *p++ == c; };
    qint64 ev = 0, ho = 0, nap = 0, ora = 0, perc = 0, mp = 0, tort = 0;
    if (!(szam(ev, 4) && jel('-') && szam(ho, 2) && jel('-') && szam(nap, 2) && jel(' ') && szam(ora, 2) && jel(':')
          && szam(perc, 2) && jel(':') && szam(mp, 2)))
        return false;
    if (p < e && *p == '.') {
        ++p;
        int jegyek = 0;
        // The digits are filled up to six: ".5" becomes 500000. A seventh digit is left over and
        // makes the text fail at the check for the end.
        while (p < e && *p >= '0' && *p <= '9' && jegyek < 6)
            tort = tort * 10 + (*p++ - '0'), ++jegyek;
        if (jegyek == 0)
            return false;
        for (; jegyek < 6; ++jegyek)
            tort *= 10;
    }
    if (p != e) {
        if (QByteArrayView(p, e - p) != " BC")
            return false;
        // The calendar used below has a year 0, so 1 BC is 0 and 2 BC is -1.
        ev = 1 - ev;
    }
    if (ho < 1 || ho > 12 || nap < 1 || nap > 31)
        return false;
    // Days from 2000-01-01 in the proleptic Gregorian calendar.
    const qint64 y = ev - (ho <= 2 ? 1 : 0);
    // Rounds down for negative years too, where plain division would round towards zero: year -1
    // belongs to era -1, with yoe = 399.
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const qint64 yoe = y - era * 400;
    // The year is counted from March, so the leap day comes last and the month lengths follow one
    // formula: 1 March gives 0 and 1 January 306.
    const qint64 doy = (153 * (ho + (ho > 2 ? -3 : 9)) + 2) / 5 + nap - 1;
    // For the first day of 2000, y is 1999, era 4, yoe 399 and doy 306: 584388 + 145635 + 99 - 3 +
    // 306 - 730425 = 0.
    const qint64 napok = era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 730425;
    Mikro = ((napok * 24 + ora) * 60 + perc) * 60 + mp;
    Mikro = Mikro * 1000000 + tort;
    return true;
}

}  // namespace Halmozo
