#include "editions/vqnx/vqnxtaglanc.h"

#include "editions/vqnx/vqnxdata.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QSet>
#include <QStringList>

#include <memory>
#include <vector>

namespace VQNXTagLanc {

namespace {

TPgConnection* C() { return DefaultPgConnection(); }

int Parent(const QList<TLepes>& L, int Kod)
{
    for (const TLepes& l : L)
        if (l.kod == Kod)
            return l.tag_parent;
    return 0;
}

const TLepes* Kovetkezo(const QList<TLepes>& L, int Kod)
{
    for (const TLepes& l : L)
        if (l.tag_parent == Kod)
            return &l;
    return nullptr;
}

void Szulo(int Kod, int Parent)
{
    C()->ExecSQL(QStringLiteral("update tag set tag_parent = $1 where kod = $2"), {Parent, Kod});
}

void SzuloCsere(int Regi, int Uj)
{
    C()->ExecSQL(QStringLiteral("update tag set tag_parent = $1 where tag_parent = $2"), {Uj, Regi});
}

// The column list of tag but its key, from the catalog.
QString TagOszlopok()
{
    return C()->QueryValue(QStringLiteral("select string_agg(quote_ident(column_name), ', ' order by ordinal_position)"
                                          " from information_schema.columns where table_schema = current_schema()"
                                          " and table_name = 'tag' and column_name <> 'kod'"))
        .toString();
}

}  // namespace

QList<TLepes> Lepesek(int Master)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select kod, tag_parent, tag_sorrend from tag where tag_masterkod = :kod"
                                " order by tag_sorrend desc, kod")));
    TervixQuery::ReopenByParam(q.get(), QStringLiteral("kod"), Master, true);
    QList<TLepes> r;
    for (q->First(); !q->Eof(); q->Next())
        r.append({q->FieldByName(QStringLiteral("kod"))->AsInteger(),
                  q->FieldByName(QStringLiteral("tag_parent"))->AsInteger(),
                  q->FieldByName(QStringLiteral("tag_sorrend"))->AsInteger()});
    return r;
}

QList<TLepes> Bejaras(int Master)
{
    const QList<TLepes> l = Lepesek(Master);
    QList<TLepes> r;
    if (l.isEmpty())
        return r;
    const TLepes* akt = &l.first();
    for (const TLepes& x : l)
        if (x.tag_parent == -1) {
            akt = &x;
            break;
        }
    QSet<int> volt;
    while (akt) {
        if (volt.contains(akt->kod))
            break;
        volt.insert(akt->kod);
        r.append(*akt);
        akt = Kovetkezo(l, akt->kod);
    }
    // A cycle, or a step the head does not reach (left by a half-done move).
    if (r.size() != l.size())
        throw EVQNXHiba(QStringLiteral("A(z) %1 tag lánca hibás: a tag_parent mezők nem egy utat adnak a fejtől.")
                            .arg(Master));
    return r;
}

void SorbaRendezes(int Master)
{
    TPgTransaction tr(C());
    SorbaRendezes(tr, Master);
    tr.Commit();
}

void SorbaRendezes(TPgTransaction& Tr, int Master)
{
    TPgTransaction tr(Tr, TPgNesting::Join);
    int n = 100;
    std::vector<int> kodok, sorrendek;
    for (const TLepes& l : Bejaras(Master)) {
        if (l.tag_sorrend != n) {
            kodok.push_back(l.kod);
            sorrendek.push_back(n);
        }
        --n;
    }
    if (!kodok.empty())
        C()->ExecSQL(QStringLiteral("update tag t set tag_sorrend = u.n from unnest($1::integer[], $2::integer[]) u(kod, n)"
                                    " where t.kod = u.kod"),
                     {PgIntArray(kodok), PgIntArray(sorrendek)});
    tr.Commit();
}

void Fel(int Master, int Kod)
{
    const QList<TLepes> l = Lepesek(Master);
    const int p = Parent(l, Kod);
    if (p <= 0)
        return;
    bool van = false;
    for (const TLepes& x : l)
        van = van || x.kod == p;
    if (!van)
        return;
    const int g = Parent(l, p);
    TPgTransaction tr(C());
    SzuloCsere(Kod, p);
    Szulo(Kod, g);
    Szulo(p, Kod);
    SorbaRendezes(tr, Master);
    tr.Commit();
}

void Le(int Master, int Kod)
{
    const QList<TLepes> l = Lepesek(Master);
    const TLepes* n = Kovetkezo(l, Kod);
    if (!n)
        return;
    const int kovetkezo = n->kod;
    const int p = Parent(l, Kod);
    TPgTransaction tr(C());
    SzuloCsere(kovetkezo, Kod);
    Szulo(Kod, kovetkezo);
    Szulo(kovetkezo, p);
    SorbaRendezes(tr, Master);
    tr.Commit();
}

void Ujralancolas(int Master)
{
    TPgTransaction tr(C());
    int elozo = -1;
    std::vector<int> kodok, szulok;
    for (const TLepes& l : Lepesek(Master)) {
        if (l.tag_parent != elozo) {
            kodok.push_back(l.kod);
            szulok.push_back(elozo);
        }
        elozo = l.kod;
    }
    if (!kodok.empty())
        C()->ExecSQL(QStringLiteral("update tag t set tag_parent = u.p from unnest($1::integer[], $2::integer[]) u(kod, p)"
                                    " where t.kod = u.kod"),
                     {PgIntArray(kodok), PgIntArray(szulok)});
    tr.Commit();
}

int UjLepes(int Master, int Forras, bool Masolat, bool CsakVagas, int Gep)
{
    const QList<TLepes> l = Lepesek(Master);
    if (l.isEmpty())
        throw EVQNXHiba(QStringLiteral("A(z) %1 tag lánca üres.").arg(Master));
    const TLepes farok = l.last();
    const int forras = Forras > 0 ? Forras : farok.kod;
    TPgTransaction tr(C());
    const QString oszlopok = TagOszlopok();
    const int uj = C()->QueryValue(QStringLiteral("insert into tag (%1) select %1 from tag where kod = $1"
                                                  " returning kod")
                                       .arg(oszlopok),  // sql-from-code: catalog columns
                                   {forras})
                       .toInt();
    C()->ExecSQL(QStringLiteral("update tag set tag_parent = $1, szin1 = 0, szin2 = 0, vagas = 1, papirx = vagottx,"
                                " papiry = vagotty, tag_sorrend = $2, tag_vqnxcsakvagas = $3 where kod = $4"),
                 {farok.kod, farok.tag_sorrend - 1, CsakVagas, uj});
    if (Masolat) {
        for (const char* tabla : {"szitatag", "tagktg"}) {
            const QString t = QString::fromLatin1(tabla);
            const QString kulcs = t == u"szitatag" ? QStringLiteral("kod") : QStringLiteral("id");
            const QString szulo = t == u"szitatag" ? QStringLiteral("tag") : QStringLiteral("kod");
            const QString o =
                C()->QueryValue(QStringLiteral("select string_agg(quote_ident(column_name), ', ' order by ordinal_position)"
                                               " from information_schema.columns where table_schema = current_schema()"
                                               " and table_name = $1 and column_name not in ($2, $3)"),
                                {t, kulcs, szulo})
                    .toString();
            C()->ExecSQL(QStringLiteral("insert into %1 (%2, %3) select $1, %3 from %1 where %2 = $2 order by %4")
                             .arg(t, szulo, o, kulcs),  // sql-from-code: tables above, catalog columns
                         {uj, forras});
        }
    } else {
        C()->ExecSQL(QStringLiteral("update tag set tag_vqformacikkszam2 = null, tag_vqformaszam2 = 0, tag_vqformacikkszam3 = null,"
                                    " tag_vqformaszam3 = 0,"
                                    " tag_vqformaszam = 0, tag_vqfixforma = false,"
                                    " gep = case when $1 >= 1 then $1 else gep end where kod = $2"),
                     {Gep, uj});
    }
    tr.Commit();
    return uj;
}

void Vagas(int Master, int Kod, double X, double Y)
{
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, QStringLiteral("select vagottx, vagotty from tag where kod = :kod")));
    TervixQuery::ReopenByParam(q.get(), QStringLiteral("kod"), Kod, true);
    VagasTovabb(Master, Kod, q->FieldByName(QStringLiteral("vagottx"))->AsFloat(),
                q->FieldByName(QStringLiteral("vagotty"))->AsFloat(), X, Y);
}

void VagasTovabb(int Master, int Kod, double a, double b, double X, double Y)
{
    const QList<TLepes> l = Bejaras(Master);
    TPgTransaction tr(C());
    C()->ExecSQL(QStringLiteral("update tag set vagottx = $1, vagotty = $2 where kod = $3"), {X, Y, Kod});
    bool utana = false;
    std::vector<int> kovetok;
    for (const TLepes& s : l) {
        if (s.kod == Kod) {
            utana = true;
            continue;
        }
        if (utana)
            kovetok.push_back(s.kod);
    }
    // The steps after it, by one statement.
    if (!kovetok.empty())
        C()->ExecSQL(QStringLiteral(
                         "update tag set papirx = case when $1 and papirx = $2 then $3 else papirx end,"
                         " papiry = case when $4 and papiry = $5 then $6 else papiry end,"
                         " vagottx = case when $1 and vagottx = $2 then $3 else vagottx end,"
                         " vagotty = case when $4 and vagotty = $5 then $6 else vagotty end where kod = any($7)"),
                     {a != X, a, X, b != Y, b, Y, PgIntArray(kovetok)});
    tr.Commit();
}

bool Torles(int Master, int Kod)
{
    if (Kovetkezo(Lepesek(Master), Kod))
        return false;
    GetGyekData()->tagTorles(Kod);
    return true;
}

}  // namespace VQNXTagLanc
