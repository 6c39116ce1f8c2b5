#include "interfaces/nm/t2oselund_feladasok.h"

#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QRegularExpression>

#include <memory>

namespace t2oselund_konstansok {

QString T2OTablaNev(int Index)
{
    static const char* const szavak[] = {"Teszt_Fej", "Teszt_Tetel", "Teszt_1per1", "Partner", "parcim",
                                         "pgyartas",  "pgyartet",    "pgyanyagigeny", "pgymunkalapfej", "pgymunkalap"};
    if (Index < 0 || Index > 9)
        throw Exception(QStringLiteral("Érvénytelen tábla index: %1").arg(Index));
    return QStringLiteral("t2o_") + QString::fromLatin1(szavak[Index]);
}

bool AltaskaFoTaskaSzam(TDataSet* Taska, QString& FoTaskaSzam)
{
    FoTaskaSzam.clear();
    if (!Taska || Taska->IsEmpty() || Taska->FieldByName(QStringLiteral("utan"))->AsInteger() != 4)
        return false;
    FoTaskaSzam = Taska->FieldByName(QStringLiteral("utannyomas"))->AsString();
    return true;
}

int T2ODelStatus(bool Torles) { return Torles ? 2 : 1; }

}  // namespace t2oselund_konstansok

namespace t2oselund_feladasok {

namespace {

using t2oselund_konstansok::T2OTablaNev;
const QString Elokeszit = QStringLiteral("exp_elokeszit");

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
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select * from %1 where 1=0").arg(T2OTablaNev(Tabla)),  // sql-from-code: a staging table
        true, QStringLiteral("id")));
    q->SetDefaultValues(true);
    q->Open();
    q->Append();
    return q;
}

std::unique_ptr<TTervixQuery> Olvas(const QString& Sql, const QVariant& Kod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    q->Params()[0]->SetValue(Kod);
    q->Open();
    return q;
}

void M(TDataSet* Q, const char* Nev, const QVariant& V) { Q->FieldByName(QString::fromLatin1(Nev))->SetAsVariant(V); }
QVariant V(TDataSet* Q, const char* Nev)
{
    TField* f = Q->FindField(QString::fromLatin1(Nev));
    return f ? f->AsVariant() : QVariant();
}
QString S(TDataSet* Q, const char* Nev)
{
    TField* f = Q->FindField(QString::fromLatin1(Nev));
    return f ? f->AsString() : QString();
}

// The head is complete: its status emptied (the ERP takes only such rows).
void Kesz(int Tabla, int Id, const QString& Hiany)
{
    if (Kapcsolat()->ExecSQL(QStringLiteral("update %1 set t2o_feladasi_allapot = '' where id = $1").arg(T2OTablaNev(Tabla)),  // sql-from-code: a staging table
                             {Id})
        != 1)
        throw Exception(Hiany.arg(Id));
}

QString Hibauzenet(const std::exception& e)
{
    if (auto* x = dynamic_cast<const Exception*>(&e))
        return x->Message();
    return QString::fromUtf8(e.what());
}

QString TagLeiras(int Tag, const TGYEKTagTipusProc& TagTipus)
{
    auto q = Olvas(QStringLiteral("select *, gep.nev as gepnev from tag left join gep on (gep.kod = tag.gep) where tag.kod = :kod"), Tag);
    if (q->Eof() || !TagTipus)
        return QString();
    return TagTipus(q.get()).trimmed();
}

}  // namespace

QString AnyagCikkszamNevbol(const QString& Nev)
{
    static const QRegularExpression minta(QStringLiteral("^[Ww][AaPpTt][0-9]{6}"));
    const QString n = Nev.trimmed();
    return minta.match(n).hasMatch() ? n.left(8) : QString();
}

QString GyartasiSzam(const QString& Cikkszam, const QString& Taska)
{
    return (Cikkszam.leftJustified(15, QLatin1Char(' ')) + QStringLiteral("PN") + Taska.trimmed()).trimmed();
}

int TT2OSelundFeladasokObj::T2EXP_Partner_Feladas(int PartnerKod, bool Torles)
{
    try {
        TPgTransaction t(Kapcsolat(), TPgTransactionMode::SavepointIfOpen);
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
        M(q.get(), "adoszam", S(p.get(), "adoszam").remove(QLatin1Char('-')).remove(QLatin1Char(' ')));
        M(q.get(), "euadoszam", QString());
        M(q.get(), "cegjegyzszam", S(p.get(), "cg"));
        M(q.get(), "telszam", S(p.get(), "tel"));
        M(q.get(), "email", S(p.get(), "email"));
        M(q.get(), "bankszamlaszam", S(p.get(), "bank"));
        M(q.get(), "delstatus", t2oselund_konstansok::T2ODelStatus(Torles));
        M(q.get(), "credit", 0);
        M(q.get(), "t2o_feladasi_allapot", QString());
        const int id = q->FieldByName(QStringLiteral("id"))->AsInteger();
        q->Post();
        t.Commit();
        return id;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("A partner (kód: %1) másolása az export táblába nem sikerült! A hibaüzenet: ").arg(PartnerKod)
                        + Hibauzenet(e));
    }
}

int TT2OSelundFeladasokObj::T2EXP_Partner_Cim_Feladas(const t2oselund_konstansok::TT2OPartnerCimRekord& Cim)
{
    TPgTransaction t(Kapcsolat(), TPgTransactionMode::SavepointIfOpen);
    auto q = Ujsor(4);
    M(q.get(), "t2o_feladasi_allapot", QString());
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

void TT2OSelundFeladasokObj::T2EXP_Eredeti_TaskaSzam_Es_Datum_Eloallitasa(TDataSet* Taska, QString& Szam, QVariant& Datum)
{
    Szam.clear();
    Datum = QVariant();
    if (!Taska || Taska->IsEmpty() || Taska->FieldByName(QStringLiteral("utan"))->AsInteger() != 3)
        return;
    Szam = Taska->FieldByName(QStringLiteral("utannyomas"))->AsString();
    auto q = Olvas(QStringLiteral("select kelt from taska where taskaszam = :tsz order by szam limit 1"), Szam);
    if (!q->Eof())
        Datum = q->Fields()[0]->AsVariant();
}

QString TT2OSelundFeladasokObj::T2EXP_Eredeti_TaskaSzam_Eloallitasa(TDataSet* Taska)
{
    QString szam;
    QVariant datum;
    T2EXP_Eredeti_TaskaSzam_Es_Datum_Eloallitasa(Taska, szam, datum);
    return szam;
}

void TT2OSelundFeladasokObj::T2EXP_Anyagigeny_Feladas(int TerhelKod, bool Altaska, const QString& FoTaskaSzam,
                                                      const TGYEKTagTipusProc& TagTipus, bool TorlesEngedett)
{
    try {
        // The charge, its staging row and its state change commit together.
        TPgTransaction t(Kapcsolat(), TPgTransactionMode::SavepointIfOpen);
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
        M(q.get(), "delstatus", allapot == 4 ? 5 : 1);
        const QString nev = S(r.get(), "nev");
        M(q.get(), "anyagnev", nev);
        M(q.get(), "anyagcikk", AnyagCikkszamNevbol(nev));
        M(q.get(), "ivtekercs", 0);
        double x = r->FieldByName(QStringLiteral("x"))->AsFloat(), y = r->FieldByName(QStringLiteral("y"))->AsFloat();
        QString irany = S(r.get(), "szalirany").toUpper();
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
        M(q.get(), "fsc", r->FieldByName(QStringLiteral("fsc"))->AsBoolean() || !S(r.get(), "fsctipus").trimmed().isEmpty() ? 1 : 0);
        M(q.get(), "tomeg", V(r.get(), "suly"));
        M(q.get(), "igmenny", V(r.get(), "db"));
        M(q.get(), "igme", S(r.get(), "me"));
        if (!Altaska)
            M(q.get(), "etaskaszam", T2EXP_Eredeti_TaskaSzam_Eloallitasa(r.get()));
        QString megj = TagLeiras(r->FieldByName(QStringLiteral("tag"))->AsInteger(), TagTipus) + QStringLiteral(" | ")
                     + S(r.get(), "leiras").trimmed();
        if (Altaska)
            megj += QStringLiteral(" | ") + S(r.get(), "taskaszam") + QLatin1Char(' ');
        M(q.get(), "megj", megj);
        M(q.get(), "vagottmenny", r->FieldByName(QStringLiteral("db"))->AsFloat() * r->FieldByName(QStringLiteral("vagas"))->AsFloat());
        const int id = q->FieldByName(QStringLiteral("id"))->AsInteger();
        q->Post();
        Kesz(7, id, QStringLiteral("Nem találom a beszúrt fej rekordot (kód: %1)!"));
        if (allapot == 0) {
            try {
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

void TT2OSelundFeladasokObj::T2EXP_Anyagigenyek_Feladasa(int TaskaSzam, bool Altaska, const QString& FoTaskaSzam,
                                                         const TGYEKTagTipusProc& TagTipus, bool)
{
    auto q = Olvas(QStringLiteral("select kod from terhel where taska = :taska and allapot = 0 order by kod"), TaskaSzam);
    for (; !q->Eof(); q->Next())
        T2EXP_Anyagigeny_Feladas(q->Fields()[0]->AsInteger(), Altaska, FoTaskaSzam, TagTipus, false);
}

int TT2OSelundFeladasokObj::T2EXP_Gyartas_Feladas(int TaskaSzam)
{
    try {
        TPgTransaction t(Kapcsolat(), TPgTransactionMode::SavepointIfOpen);
        auto tk = Olvas(QStringLiteral("select munka.pld as munka_pld, allapot.nev as allapot_nev, taska.*"
                                       " from taska left join allapot on (allapot.kod = taska.allapot)"
                                       " left join munka on (munka.taska = taska.szam) where szam = :szam order by munka.kod limit 1"),
                        TaskaSzam);
        if (tk->Eof())
            throw Exception(QStringLiteral("Az adott táska (kód: %1) nem található!").arg(TaskaSzam));
        auto cikkek = Olvas(QStringLiteral("select * from taskacikkek where taska = :taska order by kod"), TaskaSzam);
        T2EXP_Partner_Feladas(tk->FieldByName(QStringLiteral("partner"))->AsInteger(), false);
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
        if (!tk->FieldByName(QStringLiteral("sorszamtol"))->IsNull())
            sszam = (S(tk.get(), "sorszamjel")
                     + S(tk.get(), "sorszamtol").rightJustified(tk->FieldByName(QStringLiteral("sorszamhossz"))->AsInteger(), QLatin1Char('0')))
                        .trimmed();
        const int statusz = tk->FieldByName(QStringLiteral("storno"))->AsBoolean() ? 4 : 1;
        static const QList<int> gyartasiSzamos = {3172, 2827, 7517, 8072};
        const bool gyszam = gyartasiSzamos.contains(tk->FieldByName(QStringLiteral("partner"))->AsInteger());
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
        tetel(TaskaSzam, S(tk.get(), "rendszam"), cikk.isEmpty() ? taskaszam : cikk, S(tk.get(), "cim"), 1, V(tk.get(), "munka_pld"),
              S(tk.get(), "me"), sszam, S(tk.get(), "memo"), S(tk.get(), "cikkszam"), taskaszam);
        try {
            for (; !cikkek->Eof(); cikkek->Next()) {
                const QString sorszam = S(cikkek.get(), "sorszam");
                const QString c = S(cikkek.get(), "cikkszam").trimmed();
                tetel(V(cikkek.get(), "kod"), S(cikkek.get(), "rendszam"), c.isEmpty() ? taskaszam + QLatin1Char('-') + sorszam : c,
                      S(cikkek.get(), "nev"), 2, V(cikkek.get(), "db"), QString(), S(cikkek.get(), "ean"), QString(),
                      S(cikkek.get(), "cikkszam"), taskaszam + QLatin1Char('-') + sorszam);
            }
        } catch (const std::exception& e) {
            throw Exception(QStringLiteral("Táska cikk exportálási hiba: ") + Hibauzenet(e));
        }
        Kesz(5, id, QStringLiteral("Nem találom a beszúrt gyártás fej rekordot (kód: %1)!"));
        t.Commit();
        return id;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("A táska (kód: %1) másolása az export táblába nem sikerült! A hibaüzenet: ").arg(TaskaSzam)
                        + Hibauzenet(e));
    }
}

TT2OSelundFeladasokObj* T2OSelundFeladasok()
{
    static TT2OSelundFeladasokObj obj;
    return &obj;
}

}  // namespace t2oselund_feladasok
