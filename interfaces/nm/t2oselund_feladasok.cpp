/*
 * Copies partners, addresses, material requests, job bags and worksheet items into the staging
 * tables the ERP reads. A head row that needs further steps is posted with a preparing state, its
 * items or source changes follow, and its state is emptied just before the commit. The new id is
 * read before the post, because item rows and the final update refer to it. A job-bag export also
 * writes its partner, inside the same transaction. Most failures are raised again with the
 * record's code in front; the worksheet export reports them through its output arguments instead.
 */
#include "interfaces/nm/t2oselund_feladasok.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>

#include <memory>

namespace t2oselund_konstansok {

// Index is the position in the fixed list, 0 to 9; 5 gives "t2o_pgyartas". The result is pasted
// into SQL text, so a name may come only from this list. The callers pass bare numbers, so
// reordering the list would send rows to the wrong table.
QString T2OTablaNev(int Index)
{
    static const char* const szavak[] = {"Teszt_Fej", "Teszt_Tetel", "Teszt_1per1", "Partner", "parcim",
                                         "pgyartas",  "pgyartet",    "pgyanyagigeny", "pgymunkalapfej", "pgymunkalap"};
    if (Index < 0 || Index > 9)
        throw Exception(QStringLiteral("Érvénytelen tábla index: %1").arg(Index));
    return QStringLiteral("t2o_") + QString::fromLatin1(szavak[Index]);
}

// A job with utan 4 is a sub-job, and its utannyomas then holds the main job's number. For any
// other value, a null dataset or an empty one, the answer is false and FoTaskaSzam is left empty.
bool AltaskaFoTaskaSzam(TDataSet* Taska, QString& FoTaskaSzam)
{
    FoTaskaSzam.clear();
    if (!Taska || Taska->IsEmpty() || Taska->FieldByName(QStringLiteral("utan"))->AsInteger() != 4)
        return false;
    FoTaskaSzam = Taska->FieldByName(QStringLiteral("utannyomas"))->AsString();
    return true;
}

// The partner export takes its mark from here; a material request writes its own 1 or 5.
int T2ODelStatus(bool Torles) { return Torles ? 2 : 1; }

}  // namespace t2oselund_konstansok

namespace t2oselund_feladasok {

namespace {

using t2oselund_konstansok::T2OTablaNev;
// Marks a head still being built. A row left in this state is not taken by the ERP; Kesz replaces
// it with an empty one.
const QString Elokeszit = QStringLiteral("exp_elokeszit");

// Raises when there is no connection, so callers use the pointer without testing it.
TPgConnection* Kapcsolat()
{
    TPgConnection* c = DefaultPgConnection();
    if (!c)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat!"));
    return c;
}

// An editable query appending to a staging table; the new row's ID is
// known from the column's default before the post.
std::unique_ptr<TTervixQuery> Ujsor(int Tabla)
{
    // "where 1=0" fetches the columns but no rows, as the query serves only to append.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select * from %1 where 1=0").arg(T2OTablaNev(Tabla)),  // sql-from-code: a staging table
        true, QStringLiteral("id")));
    q->SetDefaultValues(true);
    q->Open();
    q->Append();
    return q;
}

// Binds the value to the first parameter by position, so the SQL must contain one, whatever its
// name. The query comes back open on its first row; callers test Eof for "not found".
std::unique_ptr<TTervixQuery> Olvas(const QString& Sql, const QVariant& Kod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    q->Params()[0]->SetValue(Kod);
    q->Open();
    return q;
}

void M(TDataSet* Q, const char* Nev, const QVariant& V) { Q->FieldByName(QString::fromLatin1(Nev))->SetAsVariant(V); }
// A column missing from the result gives a null variant instead of an error, so a renamed source
// column would silently export as null.
QVariant V(TDataSet* Q, const char* Nev)
{
    TField* f = Q->FindField(QString::fromLatin1(Nev));
    return f ? f->AsVariant() : QVariant();
}
// The text form of the same lookup: a missing column gives an empty string.
QString S(TDataSet* Q, const char* Nev)
{
    TField* f = Q->FindField(QString::fromLatin1(Nev));
    return f ? f->AsString() : QString();
}

// The head is complete: its status emptied (the ERP takes only such rows).
void Kesz(int Tabla, int Id, const QString& Hiany)
{
    // Exactly one row must change. Otherwise Hiany, which needs a %1 for the id, is raised, and
    // the caller leaves before its commit.
    if (Kapcsolat()->ExecSQL(QStringLiteral("update %1 set t2o_feladasi_allapot = '' where id = $1").arg(T2OTablaNev(Tabla)),  // sql-from-code: a staging table
                             {Id})
        != 1)
        throw Exception(Hiany.arg(Id));
}

// The program's own exceptions hand over their QString message; for others the what() text is read
// as UTF-8. The pointer form of dynamic_cast gives null on a mismatch rather than throwing.
QString Hibauzenet(const std::exception& e)
{
    if (auto* x = dynamic_cast<const Exception*>(&e))
        return x->Message();
    return QString::fromUtf8(e.what());
}

// The wording comes from the caller's TagTipus, which receives the query standing on the tag's
// row. An unknown tag or an empty callback gives an empty text, so a request can be exported
// without either.
QString TagLeiras(int Tag, const TGYEKTagTipusProc& TagTipus)
{
    auto q = Olvas(QStringLiteral("select *, gep.nev as gepnev from tag left join gep on (gep.kod = tag.gep) where tag.kod = :kod"), Tag);
    if (q->Eof() || !TagTipus)
        return QString();
    return TagTipus(q.get()).trimmed();
}

}  // namespace

// Takes an article number from the start of a material name: W, then A, P or T, then six digits,
// in either case. " wp123456 matt" gives "wp123456", with the case kept; "WA1234567" gives
// "WA123456"; "WX123456" gives an empty string.
QString AnyagCikkszamNevbol(const QString& Nev)
{
    static const QRegularExpression minta(QStringLiteral("^[Ww][AaPpTt][0-9]{6}"));
    const QString n = Nev.trimmed();
    return minta.match(n).hasMatch() ? n.left(8) : QString();
}

// The article number is padded to 15 characters, then "PN" and the job number follow. "ABC" and
// "12345" give "ABC", twelve spaces and "PN12345". A longer article number is not cut, and an
// empty one leaves just "PN12345" after the outer trim.
QString GyartasiSzam(const QString& Cikkszam, const QString& Taska)
{
    return (Cikkszam.leftJustified(15, QLatin1Char(' ')) + QStringLiteral("PN") + Taska.trimmed()).trimmed();
}

// For a partner sent alone: opens the transaction, lets the overload below write the row, and
// commits.
int TT2OSelundFeladasokObj::T2EXP_Partner_Feladas(int PartnerKod, bool Torles)
{
    TPgTransaction t(Kapcsolat());
    const int id = T2EXP_Partner_Feladas(t, PartnerKod, Torles);
    t.Commit();
    return id;
}

int TT2OSelundFeladasokObj::T2EXP_Partner_Feladas(TPgTransaction& Tr, int PartnerKod, bool Torles)
{
    try {
        // Joins the caller's transaction, so in a job-bag export the partner row is kept or
        // dropped together with the job bag.
        TPgTransaction t(Tr, TPgNesting::Join);
        auto p = Olvas(QStringLiteral("select * from partner where code = :code"), PartnerKod);
        if (p->Eof())
            throw Exception(QStringLiteral("Az adott partner (kód: %1) nem található!").arg(PartnerKod));
        auto q = Ujsor(3);
        M(q.get(), "t2o_feladasi_allapot", Elokeszit);
        M(q.get(), "tervix_uid", PartnerKod);
        M(q.get(), "partnernev", S(p.get(), "company"));
        M(q.get(), "orszag", S(p.get(), "orszag"));
        M(q.get(), "irsz", S(p.get(), "zip"));
        M(q.get(), "varos", S(p.get(), "city"));
        M(q.get(), "utca", S(p.get(), "street"));
        // Hyphens and spaces are removed: "12345678-1-42" becomes "12345678142".
        M(q.get(), "adoszam", S(p.get(), "adoszam").remove(QLatin1Char('-')).remove(QLatin1Char(' ')));
        M(q.get(), "euadoszam", QString());
        M(q.get(), "cegjegyzszam", S(p.get(), "cg"));
        M(q.get(), "telszam", S(p.get(), "tel"));
        M(q.get(), "email", S(p.get(), "email"));
        M(q.get(), "bankszamlaszam", S(p.get(), "bank"));
        M(q.get(), "delstatus", t2oselund_konstansok::T2ODelStatus(Torles));
        M(q.get(), "credit", 0);
        // A partner has no item rows, so the state is emptied in the pending row already and no
        // Kesz call is needed after the post.
        M(q.get(), "t2o_feladasi_allapot", QString());
        const int id = q->FieldByName(QStringLiteral("id"))->AsInteger();
        q->Post();
        t.Commit();
        return id;
    } catch (const std::exception& e) {
        // Within a job-bag export this text is wrapped once more, so the user reads the job bag's
        // message first and the partner's after it.
        throw Exception(QStringLiteral("A partner (kód: %1) másolása az export táblába nem sikerült! A hibaüzenet: ").arg(PartnerKod)
                        + Hibauzenet(e));
    }
}

// The address comes whole from the caller's record, with no source row read. The row is complete
// in one post, so its state is empty from the start, and errors pass to the caller without an
// added message.
int TT2OSelundFeladasokObj::T2EXP_Partner_Cim_Feladas(const t2oselund_konstansok::TT2OPartnerCimRekord& Cim)
{
    TPgTransaction t(Kapcsolat());
    auto q = Ujsor(4);
    M(q.get(), "t2o_feladasi_allapot", QString());
    // No database record stands behind the address, so -1 fills the place of a source key.
    M(q.get(), "tervix_uid", -1);
    M(q.get(), "qc_partnerkod", Cim.QC_PARTNERKOD);
    M(q.get(), "partnercimnev", Cim.PARTNERCIMNEV_MicsodaLehet);
    M(q.get(), "cimtipus", Cim.CIMTIPUS);
    M(q.get(), "orszag", Cim.ORSZAG);
    M(q.get(), "irsz", Cim.IRSZ);
    M(q.get(), "varos", Cim.VAROS);
    M(q.get(), "utca", Cim.UTCA);
    M(q.get(), "telszam", Cim.TELSZAM);
    M(q.get(), "email", Cim.EMAIL);
    M(q.get(), "delstatus", 1);
    const int id = q->FieldByName(QStringLiteral("id"))->AsInteger();
    q->Post();
    t.Commit();
    return id;
}

// A job with utan 3 is a reprint, and its utannyomas holds the original job's number. Both outputs
// are reset first, so for other jobs they come back empty. If the original is not found, the
// number is still returned and the date stays null.
void TT2OSelundFeladasokObj::T2EXP_Eredeti_TaskaSzam_Es_Datum_Eloallitasa(TDataSet* Taska, QString& Szam, QVariant& Datum)
{
    Szam.clear();
    Datum = QVariant();
    if (!Taska || Taska->IsEmpty() || Taska->FieldByName(QStringLiteral("utan"))->AsInteger() != 3)
        return;
    Szam = Taska->FieldByName(QStringLiteral("utannyomas"))->AsString();
    // Several rows may carry the same job number; the one with the lowest szam gives the date.
    auto q = Olvas(QStringLiteral("select kelt from taska where taskaszam = :tsz order by szam limit 1"), Szam);
    if (!q->Eof())
        Datum = q->Fields()[0]->AsVariant();
}

// Runs the full lookup, date query included, and drops the date.
QString TT2OSelundFeladasokObj::T2EXP_Eredeti_TaskaSzam_Eloallitasa(TDataSet* Taska)
{
    QString szam;
    QVariant datum;
    T2EXP_Eredeti_TaskaSzam_Es_Datum_Eloallitasa(Taska, szam, datum);
    return szam;
}

// Sends one charge. State 0 is a new request, and state 4 a deletion, accepted only with
// TorlesEngedett; other states are refused. For a sub-job the row is filed under FoTaskaSzam,
// which the caller must supply.
void TT2OSelundFeladasokObj::T2EXP_Anyagigeny_Feladas(int TerhelKod, bool Altaska, const QString& FoTaskaSzam,
                                                      const TGYEKTagTipusProc& TagTipus, bool TorlesEngedett)
{
    try {
        // The charge, its staging row and its state change commit together.
        TPgTransaction t(Kapcsolat());
        // "for update" locks the charge until the commit. A second export of the same charge waits
        // here, then reads state 1 and is refused, so a new request is not sent twice.
        auto r = Olvas(QStringLiteral("select taska.fsc, taska.fsctipus, taska.taskaszam, taska.utan, taska.utannyomas, *"
                                      " from terhel inner join taska on (taska.szam = terhel.taska) where terhel.kod = :kod"
                                      " for update of terhel"),
                       TerhelKod);
        if (r->Eof())
            throw Exception(QStringLiteral("Nem létező terhelés (kód: %1)!").arg(TerhelKod));
        const int allapot = r->FieldByName(QStringLiteral("allapot"))->AsInteger();
        if (TorlesEngedett && allapot != 0 && allapot != 4)
            throw Exception(QStringLiteral("Csak törlést és új igényt lehet feladni!"));
        if (!TorlesEngedett && allapot != 0)
            throw Exception(QStringLiteral("Csak új igénylést lehet feladni!"));
        auto q = Ujsor(7);
        M(q.get(), "t2o_feladasi_allapot", Elokeszit);
        M(q.get(), "tervix_uid", TerhelKod);
        M(q.get(), "taskaszam", Altaska ? FoTaskaSzam : S(r.get(), "taskaszam"));
        // State 4 goes out as 5, a new request as 1. The checks above let no other state reach
        // this line.
        M(q.get(), "delstatus", allapot == 4 ? 5 : 1);
        const QString nev = S(r.get(), "nev");
        M(q.get(), "anyagnev", nev);
        M(q.get(), "anyagcikk", AnyagCikkszamNevbol(nev));
        M(q.get(), "ivtekercs", 0);
        double x = r->FieldByName(QStringLiteral("x"))->AsFloat(), y = r->FieldByName(QStringLiteral("y"))->AsFloat();
        QString irany = S(r.get(), "szalirany").toUpper();
        // The direction decides which size comes first: H puts the smaller in x, K the larger. A
        // sheet of 100 x 70 goes out as 70 x 100 with H and unchanged with K. With any other value
        // the sizes stay as stored and the direction is sent empty.
        if (irany == QLatin1String("H")) {
            if (x > y)
                std::swap(x, y);
        } else if (irany == QLatin1String("K")) {
            if (x < y)
                std::swap(x, y);
        } else {
            irany.clear();
        }
        M(q.get(), "xmeret", x);
        M(q.get(), "ymeret", y);
        M(q.get(), "zmeret", QVariant());
        M(q.get(), "szalir_nya", irany);
        M(q.get(), "xvagott", V(r.get(), "vagottx"));
        M(q.get(), "yvagott", V(r.get(), "vagotty"));
        // Either the job's flag or a filled-in type is enough to send 1.
        M(q.get(), "fsc", r->FieldByName(QStringLiteral("fsc"))->AsBoolean() || !S(r.get(), "fsctipus").trimmed().isEmpty() ? 1 : 0);
        M(q.get(), "tomeg", V(r.get(), "suly"));
        M(q.get(), "igmenny", V(r.get(), "db"));
        M(q.get(), "igme", S(r.get(), "me"));
        if (!Altaska)
            M(q.get(), "etaskaszam", T2EXP_Eredeti_TaskaSzam_Eloallitasa(r.get()));
        // The note joins the tag's description and the charge's own text with " | ", which stays
        // even if one side is empty. A sub-job adds its own number, since the row's job number is
        // the main job's.
        QString megj = TagLeiras(r->FieldByName(QStringLiteral("tag"))->AsInteger(), TagTipus) + QStringLiteral(" | ")
                     + S(r.get(), "leiras").trimmed();
        if (Altaska)
            megj += QStringLiteral(" | ") + S(r.get(), "taskaszam") + QLatin1Char(' ');
        M(q.get(), "megj", megj);
        // The product of db and vagas: 500 and 4 give 2000.
        M(q.get(), "vagottmenny", r->FieldByName(QStringLiteral("db"))->AsFloat() * r->FieldByName(QStringLiteral("vagas"))->AsFloat());
        const int id = q->FieldByName(QStringLiteral("id"))->AsInteger();
        q->Post();
        // Follows the post, since the update finds the row by its id in the table.
        Kesz(7, id, QStringLiteral("Nem találom a beszúrt fej rekordot (kód: %1)!"));
        // Moving a new request to state 1 takes it out of the selection made by
        // T2EXP_Anyagigenyek_Feladasa. A deletion keeps state 4.
        if (allapot == 0) {
            try {
                // No updated row means the charge is gone; the exception then also drops the
                // staging row.
                if (Kapcsolat()->ExecSQL(QStringLiteral("update terhel set allapot = 1 where kod = $1"), {TerhelKod}) == 0)
                    throw Exception(QStringLiteral("Nem található a terhelés rekord (kód: %1)!").arg(TerhelKod));
            } catch (const std::exception& e) {
                throw Exception(QStringLiteral("A terhelés rekord nem módosítható! A hibaüzenet: ") + Hibauzenet(e));
            }
        }
        t.Commit();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("A terhelés (kód: %1) másolása az export táblába nem sikerült! A hibaüzenet: ").arg(TerhelKod)
                        + Hibauzenet(e));
    }
}

// Sends the job's new requests in order of kod. Each has its own transaction, so if one fails, the
// earlier ones stay sent and a repeated call goes on with those still in state 0. The last
// argument is not used: deletions are not sent from here.
void TT2OSelundFeladasokObj::T2EXP_Anyagigenyek_Feladasa(int TaskaSzam, bool Altaska, const QString& FoTaskaSzam,
                                                         const TGYEKTagTipusProc& TagTipus, bool)
{
    auto q = Olvas(QStringLiteral("select kod from terhel where taska = :taska and allapot = 0 order by kod"), TaskaSzam);
    for (; !q->Eof(); q->Next())
        T2EXP_Anyagigeny_Feladas(q->Fields()[0]->AsInteger(), Altaska, FoTaskaSzam, TagTipus, false);
}

// Writes the partner, the job-bag head, one main item and one item for each article of the job,
// all in one transaction. The result is the id of the head row.
int TT2OSelundFeladasokObj::T2EXP_Gyartas_Feladas(int TaskaSzam)
{
    try {
        TPgTransaction t(Kapcsolat());
        // The join gives one row per operation of the job; ordering by munka.kod with limit 1
        // keeps the first, whose pld becomes the main item's quantity. A job without operations
        // still gives a row, with a null quantity.
        auto tk = Olvas(QStringLiteral("select munka.pld as munka_pld, allapot.nev as allapot_nev, taska.*"
                                       " from taska left join allapot on (allapot.kod = taska.allapot)"
                                       " left join munka on (munka.taska = taska.szam) where szam = :szam order by munka.kod limit 1"),
                        TaskaSzam);
        if (tk->Eof())
            throw Exception(QStringLiteral("Az adott táska (kód: %1) nem található!").arg(TaskaSzam));
        auto cikkek = Olvas(QStringLiteral("select * from taskacikkek where taska = :taska order by kod"), TaskaSzam);
        // Each job-bag export adds a fresh partner row, so the partner's current data goes along
        // with the job.
        T2EXP_Partner_Feladas(t, tk->FieldByName(QStringLiteral("partner"))->AsInteger(), false);
        QString eszam;
        QVariant edatum;
        T2EXP_Eredeti_TaskaSzam_Es_Datum_Eloallitasa(tk.get(), eszam, edatum);
        const QString taskaszam = S(tk.get(), "taskaszam");
        auto f = Ujsor(5);
        M(f.get(), "t2o_feladasi_allapot", Elokeszit);
        M(f.get(), "tervix_uid", TaskaSzam);
        M(f.get(), "taskaszam", taskaszam);
        M(f.get(), "megnevezes", S(tk.get(), "cim"));
        M(f.get(), "bizdatum", V(tk.get(), "kelt"));
        M(f.get(), "teljdatum", V(tk.get(), "szallitas"));
        M(f.get(), "biztonsagi", 0);
        const QString fsc = S(tk.get(), "fsctipus").trimmed();
        // The type is sent when there is one. A job flagged as FSC without a type gets "?", which
        // keeps it apart from a job that is not FSC.
        M(f.get(), "fsc", fsc.isEmpty() && tk->FieldByName(QStringLiteral("fsc"))->AsBoolean() ? QStringLiteral("?") : fsc);
        M(f.get(), "kozbesz", tk->FieldByName(QStringLiteral("kozbeszerzes"))->AsBoolean() ? 1 : 0);
        M(f.get(), "qc_partnerkod", V(tk.get(), "partner"));
        M(f.get(), "etaskaszam", eszam);
        M(f.get(), "etaskadatum", edatum);
        M(f.get(), "qc_allapot", S(tk.get(), "allapot_nev"));
        M(f.get(), "megj", S(tk.get(), "memo"));
        const int id = f->FieldByName(QStringLiteral("id"))->AsInteger();
        f->Post();

        QString sszam;
        // The first serial number is filled with zeros to sorszamhossz and put after its prefix:
        // "A", 123 and 6 give "A000123". A number longer than that is not cut, and without a first
        // number the text stays empty.
        if (!tk->FieldByName(QStringLiteral("sorszamtol"))->IsNull())
            sszam = (S(tk.get(), "sorszamjel")
                     + S(tk.get(), "sorszamtol").rightJustified(tk->FieldByName(QStringLiteral("sorszamhossz"))->AsInteger(), QLatin1Char('0')))
                        .trimmed();
        const int statusz = tk->FieldByName(QStringLiteral("storno"))->AsBoolean() ? 4 : 1;
        // Only jobs of these partner codes get a production number on their items; for others the
        // column is not set.
        static const QList<int> gyartasiSzamos = {3172, 2827, 7517, 8072};
        const bool gyszam = gyartasiSzamos.contains(tk->FieldByName(QStringLiteral("partner"))->AsInteger());
        // Writes one item under the head. Job number, dates, status and original job number come
        // from the head's data and are the same on every item; the arguments carry what differs.
        // Fotermek is 1 for the main product and 2 for the articles.
        auto tetel = [&](const QVariant& Uid, const QString& Rendeles, const QString& Cikk, const QString& Nev, int Fotermek,
                         const QVariant& Menny, const QString& Me, const QString& Sszam, const QString& Megj,
                         const QString& GyCikk, const QString& GyTaska) {
            auto q = Ujsor(6);
            M(q.get(), "fejid", id);
            M(q.get(), "tervix_uid", Uid);
            M(q.get(), "taskaszam", taskaszam);
            M(q.get(), "rendelesszam", Rendeles);
            M(q.get(), "teljdatum", V(tk.get(), "szallitas"));
            M(q.get(), "szalldatum", V(tk.get(), "szallitas"));
            M(q.get(), "cikkszam", Cikk);
            M(q.get(), "megnevezes", Nev);
            M(q.get(), "fotermek", Fotermek);
            M(q.get(), "tervmenny", Menny);
            M(q.get(), "me", Me);
            M(q.get(), "sszam", Sszam);
            M(q.get(), "megj", Megj);
            M(q.get(), "pgyartasstatusz", statusz);
            M(q.get(), "etaskaszam", eszam);
            if (gyszam)
                M(q.get(), "gyartasiszam", GyartasiSzam(GyCikk, GyTaska));
            q->Post();
        };
        const QString cikk = S(tk.get(), "cikkszam").trimmed();
        // With no article number the job number stands in for cikkszam. The production number is
        // still built from the stored article number, so there an empty one is not replaced.
        tetel(TaskaSzam, S(tk.get(), "rendszam"), cikk.isEmpty() ? taskaszam : cikk, S(tk.get(), "cim"), 1, V(tk.get(), "munka_pld"),
              S(tk.get(), "me"), sszam, S(tk.get(), "memo"), S(tk.get(), "cikkszam"), taskaszam);
        try {
            for (; !cikkek->Eof(); cikkek->Next()) {
                const QString sorszam = S(cikkek.get(), "sorszam");
                const QString c = S(cikkek.get(), "cikkszam").trimmed();
                // An article without a number is named by job number and position: job 12345,
                // position 2 gives "12345-2". The same form always ends its production number. Its
                // ean goes into the serial number column.
                tetel(V(cikkek.get(), "kod"), S(cikkek.get(), "rendszam"), c.isEmpty() ? taskaszam + QLatin1Char('-') + sorszam : c,
                      S(cikkek.get(), "nev"), 2, V(cikkek.get(), "db"), QString(), S(cikkek.get(), "ean"), QString(),
                      S(cikkek.get(), "cikkszam"), taskaszam + QLatin1Char('-') + sorszam);
            }
        } catch (const std::exception& e) {
            throw Exception(QStringLiteral("Táska cikk exportálási hiba: ") + Hibauzenet(e));
        }
        // Comes after all the items, so a head marked complete has its full set of them.
        Kesz(5, id, QStringLiteral("Nem találom a beszúrt gyártás fej rekordot (kód: %1)!"));
        t.Commit();
        return id;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("A táska (kód: %1) másolása az export táblába nem sikerült! A hibaüzenet: ").arg(TaskaSzam)
                        + Hibauzenet(e));
    }
}

namespace {

// The items of the range with their sheet, job bag and operation, those
// already exported left out.
const QString MunkalapTetelek = QStringLiteral(
    "(select t.kod as id, t.kezd, t.vege, t.szam, f.ok, f.datum, f.jovahagyta, f.jovahagyva, f.ora as ml_ora, f.dolgozo,"
    " t.aktiv, t.gep, t.muvelet, m.taska as muv_taskat_ker, t.taska, taska.szam as taska_kod, m.kateg as muv_tipus, t.ora,"
    " t.netto, t.brutto, t.megjegyzes, t.rogzitve, t.oraallas, t.forma, t.fordulat, t.ft, t.oradij, t.szamlalo"
    " from tetel t inner join munkalap f on (t.szam = f.szam) left join taska on (taska.taskaszam = t.taska)"
    " left join mmuvelet m on (m.kod = t.muvelet) where f.datum between :tol and :ig"
    " and not exists (select 1 from t2o_munkalap_exportalt x where x.tetel_kod = t.kod)) t");

// Feltetel is SQL pasted after "where" and refers to the item subquery as t; Uzenet is shown when
// some row meets it.
struct TEllenorzes {
    const char* Feltetel;
    const char* Uzenet;
};

// Run in this order, and the first that finds rows ends the export, so later messages appear only
// after the earlier problems are cleared. Times are in minutes: 1440 is a full day. The job number
// '0' counts as none. The last check compares machine and operation codes as text cut to three
// characters, with null taken as 0.
const TEllenorzes Ellenorzesek[] = {
    {"coalesce(t.ok, false) = false", "A következő munkalapok nincsenek leellenőrizve!"},
    {"t.ora > 1440", "A következő munkalapokon vannak egy napot meghaladó időszakok!"},
    {"t.muvelet not in (select kod from mmuvelet)", "A következő munkalapokon vannak ismeretlen műveletek!"},
    {"t.gep not in (select kod from mgep)", "A következő munkalapokon vannak ismeretlen gépek!"},
    {"coalesce(t.muv_taskat_ker, false) = false and coalesce(t.taska, '0') <> '0'",
     "A következő munkalapokon vannak olyan műveletek, ahol nem szerepelhetne táska!"},
    {"coalesce(t.muv_taskat_ker, false) = true and t.taska_kod is null", "A következő munkalapokon vannak ismeretlen táskaszámok!"},
    {"coalesce(t.ml_ora, 0) > 750", "A következő munkalapokon vannak 750 percet meghaladó idő adatok!"},
    {"cast(coalesce(t.muvelet, 0) as varchar(3)) <> cast(coalesce(t.gep, 0) as varchar(3))",
     "A következő munkalapokon vannak összeférhetetlen gép/művelet kódok!"},
};

// Captions for the grid that lists the faulty items. A pair whose column is not in the result is
// skipped, so the list may name more columns than the query returns.
const std::pair<const char*, const char*> Feliratok[] = {
    {"id", "Tétel azonosító"}, {"kezd", "Kezdete"}, {"vege", "Vége"}, {"szam", "Munkalap szám"}, {"ok", "Rendben"},
    {"datum", "Dátum"}, {"ml_ora", "Munkalap óra"}, {"jovahagyva", "Jóváhagyva"}, {"jovahagyta", "Jóváhagyta"},
    {"dolgozo", "Dolgozó"}, {"aktiv", "Aktív?"}, {"gep", "Gép"}, {"muvelet", "Művelet kód"},
    {"muv_taskat_ker", "A műv. táskát kér"}, {"taska", "Táskaszám"}, {"taska_kod", "Táska azonosító"},
    {"muv_tipus", "Műv. típus"}, {"netto", "Nettó"}, {"brutto", "Bruttó"}, {"ora", "Perc"}, {"megjegyzes", "Megjegyzés"},
    {"rogzitve", "Rögzítve"}, {"oraallas", "Óraállás"}, {"forma", "Forma"}, {"fordulat", "Fordulat"}, {"ft", "Ft"},
    {"oradij", "Óradíj"}, {"szamlalo", "Számláló állás"},
};

// Whole minutes between two times, rounded from the seconds.
int Percek(const QDateTime& Tol, const QDateTime& Ig) { return int(std::nearbyint(double(Tol.secsTo(Ig)) / 60.0)); }

}  // namespace

// Ends in one of three ways. True: FejId holds the new head. False with Ellenorzes set: a check
// failed, its message was already shown and Hiba is empty. False with Hiba filled: an error
// occurred and nothing was stored. Both days of the range count.
bool TT2OSelundFeladasokObj::T2EXP_Munkalapok_Feladasa(QObject* Owner, const QDate& Tol, const QDate& Ig,
                                                       const TT2EXPProgressProc& Progress, TDataSet*& Ellenorzes,
                                                       QString& Hiba, int& FejId)
{
    const auto jelez = [&](const QString& s) {
        if (Progress)
            Progress(s);
    };
    Hiba.clear();
    Ellenorzes = nullptr;
    FejId = -1;
    try {
        jelez(QStringLiteral("Előkészítés."));
        // Export and checks read from the same subquery, so every item that is sent was open to
        // the checks. Items exported earlier are left out there.
        std::unique_ptr<TTervixQuery> t(CreateTervixQuery(
            nullptr, QStringLiteral("select * from ") + MunkalapTetelek + QStringLiteral(" order by t.datum, t.kezd, t.id")));
        t->ParamByName(QStringLiteral("tol"))->SetValue(Tol);
        t->ParamByName(QStringLiteral("ig"))->SetValue(Ig);
        jelez(QStringLiteral("A tételek lekérése."));
        t->Open();
        // Caught below, so an empty range reaches the caller as text in Hiba.
        if (t->Eof())
            throw Exception(QStringLiteral("Az adott időszakra nem található feladható munkalap tétel!"));
        jelez(QStringLiteral("Előellenőrzés."));
        for (const TEllenorzes& e : Ellenorzesek) {
            std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select t.* from ") + MunkalapTetelek
                                                                             + QStringLiteral(" where ") + QString::fromUtf8(e.Feltetel)
                                                                             + QStringLiteral(" order by t.datum, t.kezd, t.id")));
            q->ParamByName(QStringLiteral("tol"))->SetValue(Tol);
            q->ParamByName(QStringLiteral("ig"))->SetValue(Ig);
            q->Open();
            if (q->Eof())
                continue;
            for (const auto& [mezo, felirat] : Feliratok)
                if (TField* f = q->FindField(QString::fromLatin1(mezo))) {
                    f->SetDisplayLabel(QString::fromUtf8(felirat));
                    if (auto* b = qobject_cast<TBooleanField*>(f))
                        b->SetDisplayValues(QStringLiteral("igen;nem"));
                }
            // The parent is set before the pointer is released, so the dataset passes to Owner,
            // and the caller can show it after this method returns. With a null Owner the caller
            // has to delete it.
            q->setParent(Owner);
            Ellenorzes = q.release();
            frmTervixMsgDialog::TervixErrorMessage(QString::fromUtf8(e.Uzenet));
            return false;
        }
        // Head, items and the record of the exported items commit together.
        TPgTransaction tr(Kapcsolat());
        jelez(QStringLiteral("A fejléc feladása."));
        // A plain insert that returns the id at once, as the item rows need it. The head stays in
        // the preparing state until they are all written.
        const int fej = Kapcsolat()
                            ->QueryValue(QStringLiteral("insert into t2o_pgymunkalapfej (t2o_feladasi_allapot, datumtol, datumig)"
                                                        " values ($1, $2, $3) returning id"),
                                         {Elokeszit, Tol, Ig})
                            .toInt();
        const int db = t->RecordCount();
        int sorszam = 0;
        for (t->First(); !t->Eof(); t->Next()) {
            jelez(QStringLiteral("Tétel feldolgozás: %1./%2").arg(++sorszam).arg(db));
            QString taskaszam, etaskaszam;
            const QString ts = S(t.get(), "taska");
            // "0" means work without a job; both job numbers then stay empty and are stored as
            // null.
            if (ts != QLatin1String("0")) {
                taskaszam = ts;
                auto tk = Olvas(QStringLiteral("select * from taska where taskaszam = :t order by szam limit 1"), ts);
                QString fo;
                // Work on a sub-job is booked to its main job: with utan 4 and utannyomas 480, job
                // 500 goes out as 480. Other jobs keep their own number, and a reprint adds the
                // original's.
                if (t2oselund_konstansok::AltaskaFoTaskaSzam(tk.get(), fo))
                    taskaszam = fo;
                else
                    etaskaszam = T2EXP_Eredeti_TaskaSzam_Eloallitasa(tk.get());
            }
            const QDate datum = t->FieldByName(QStringLiteral("datum"))->AsVariant().toDate();
            // The day comes from the sheet and only the time of day from the item.
            const QDateTime kezd(datum, t->FieldByName(QStringLiteral("kezd"))->AsVariant().toTime());
            const int perc = int(std::nearbyint(t->FieldByName(QStringLiteral("ora"))->AsFloat()));
            // The end is computed from the rounded minutes, not read from the vege column, so
            // start, end and duration agree.
            const QDateTime vege = kezd.addSecs(qint64(perc) * 60);
            // Writes one time span of the current item. It is separate because an item running
            // past midnight needs two rows with the same job, worker and machine.
            const auto sor = [&](const QDateTime& Kezd, const QDateTime& Vege, int Perc) {
                Kapcsolat()->ExecSQL(
                    QStringLiteral("insert into t2o_pgymunkalap (fejid, munkaid, taskaszam, etaskaszam, dolgozo, muveletkod, gepkod,"
                                   " teljdatum, idotartam, kezdido, vegido, cikkszam, geporaba)"
                                   " values ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13)"),
                    {fej, V(t.get(), "szam"), taskaszam.isEmpty() ? QVariant() : QVariant(taskaszam),
                     etaskaszam.isEmpty() ? QVariant() : QVariant(etaskaszam), S(t.get(), "dolgozo"), S(t.get(), "muvelet"),
                     S(t.get(), "gep"), datum, Perc, Kezd, Vege, S(t.get(), "megjegyzes"),
                     t->FieldByName(QStringLiteral("muv_tipus"))->AsInteger() == 6 ? 1 : 2});
            };
            // The check on 1440 minutes means at most one midnight is crossed. For 22:30 and 120
            // minutes, the rows are 00:00 to 00:30 with 30 minutes, and 22:30 to 23:59 with 90.
            // The first day's minutes are counted up to midnight although its end is written as
            // 23:59.
            if (vege.date() != kezd.date()) {
                // Past midnight: the second day's part is written first.
                const QDateTime ejfel(kezd.date().addDays(1), QTime(0, 0));
                sor(ejfel, vege, Percek(ejfel, vege));
                sor(kezd, QDateTime(kezd.date(), QTime(23, 59)), Percek(kezd, ejfel));
            } else {
                sor(kezd, vege, perc);
            }
            // One record per item, even when it was split into two rows. It keeps the item out of
            // later exports, and since it belongs to the same transaction, a failed export leaves
            // the item available.
            Kapcsolat()->ExecSQL(QStringLiteral("insert into t2o_munkalap_exportalt (tetel_kod, fejid) values ($1, $2)"),
                                 {V(t.get(), "id"), fej});
        }
        jelez(QStringLiteral("A munkalap fej véglegesítése."));
        Kesz(8, fej, QStringLiteral("Nem találom a beszúrt munkalap fej rekordot (kód: %1)!"));
        tr.Commit();
        // Set only after the commit, so a caller never holds the id of a head that was not stored.
        FejId = fej;
        jelez(QStringLiteral("Kész."));
        return true;
    } catch (const std::exception& e) {
        // Errors end here instead of being raised again; the caller must look at the result and
        // Hiba. A transaction still open has been left without its commit by this point.
        FejId = -1;
        Hiba = QStringLiteral("A feladás során hiba történt, a hibaüzenet a következő:") + QLatin1Char('\r') + Hibauzenet(e);
        return false;
    }
}

// One shared object, created at the first call and kept until the program ends; callers must not
// delete it.
TT2OSelundFeladasokObj* T2OSelundFeladasok()
{
    static TT2OSelundFeladasokObj obj;
    return &obj;
}

}  // namespace t2oselund_feladasok
