// Job bags onto one invoice: the job bags of a partner picked and put on an
// invoice of the editor through the picker's list and the job-bag routine
// (its job line, its own and its packaging's product-fee lines and its
// waiting items, with their fee texts), against one job bag's bare reads
// and appends done for each job bag in the same program, after the picker's
// own list statement run bare: the waiting items,
// the work with the packaging lines, and the tariff codes and fee
// categories, read through libpq, and the same lines appended to a plain
// in-memory data set with the fee texts added to a note.
//
// Creates the database bench_taskakszamlara from schema/business (see
// benchdb.h) with N job bags (default 500) of one partner and 10 of
// another, each with its work, one packaging line and two waiting items. A
// turn puts the 10 and the N job bags on new invoices with the caller
// holding the line grid and the head's editors until the last one (in one
// go), and with both following after each job bag, as the picker's clicks
// put them on (one by one, the grid's footer summing the invoice's lines
// after each); the 10 the best of five and the N the best of three, in
// turns with their bare side, counting the statements. Printed: ms per job
// bag against the reference, the time per job bag at N against at 10 (in
// one go and one by one), statements per job bag. Turns repeat until two
// agree within 10 %.
//
//   bench_taskakszamlara [job bags]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "invoicing/data/szdata.h"
#include "invoicing/sztaska.h"
#include "invoicing/ujszamla.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"

#include <QApplication>
#include <QElapsedTimer>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

using benchdb::Ms;

// The reads one job bag needs, bare: its waiting items; its first work and
// its active packaging lines with the fee category of their code; the fee
// categories and tariff codes its lines look up.
const char* const VarakozoSQL = "select * from szamla where taska = $1 order by kod";
const char* const CsomagolasSQL =
    "select w.pld, w.suly, w.mun_suly2, c.tcsk_kod, c.tcsk_dij, c.tcsk_gramm,"
    " (select d.kod from termekdij d where d.vtsz = 'CSK ' || coalesce(c.tcsk_jelleg, '') || coalesce(c.tcsk_anyag, '')"
    " || coalesce(c.tcsk_penzugy, '') || coalesce(c.tcsk_ujra, '') order by d.kod limit 1)"
    " from (select 1) e"
    " left join lateral (select pld, suly, mun_suly2 from munka where taska = $1 order by kod limit 1) w on true"
    " left join taskacsk c on c.tcsk_taska = $1 and c.tcsk_x_aktiv = true order by c.tcsk_kod";
const char* const KeresoSQL =
    "select d.kod, d.nev, d.ar, d.vtsz, d.szamlaszoveg, v.afa, v.kontir from termekdij d"
    " left join vtsz v on v.kod = btrim(d.vtsz) where d.kod = any($1::int[])"
    " union all select null, null, null, v.kod, null, v.afa, v.kontir from vtsz v where v.kod = any($2::text[])";

PGresult* Futtat(PGconn* c, const char* Sql, const std::vector<QByteArray>& Ertekek)
{
    std::vector<const char*> p;
    for (const QByteArray& e : Ertekek)
        p.push_back(e.constData());
    PGresult* r = PQexecParams(c, Sql, int(p.size()), nullptr, p.data(), nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        PQclear(r);
        throw Exception(QString::fromUtf8(PQerrorMessage(c)));
    }
    return r;
}

QString Szoveg(PGresult* r, int i, int j) { return QString::fromUtf8(PQgetvalue(r, i, j)); }
double Szam(PGresult* r, int i, int j) { return PQgetisnull(r, i, j) ? 0 : atof(PQgetvalue(r, i, j)); }

// The plain data set the reference appends to: the columns the routine
// writes.
std::unique_ptr<TClientDataSet> SimaTetelek()
{
    auto d = std::make_unique<TClientDataSet>();
    auto mezo = [&](const char* Nev, TFieldType Tipus, int Meret = 0) {
        TField* f = DefaultFieldClass(Tipus)(d.get());
        f->SetFieldName(QString::fromLatin1(Nev));
        if (Meret > 0)
            f->SetSize(Meret);
        f->SetDataSet(d.get());
    };
    mezo("tipus", ftInteger);
    mezo("taska", ftString, 10);
    mezo("NEV", ftString, 250);
    mezo("DB", ftFMTBcd, 6);
    mezo("NETTO", ftFMTBcd, 6);
    mezo("tdHUF", ftFMTBcd, 6);
    mezo("AFA", ftSmallint);
    mezo("ME", ftString, 5);
    mezo("VTSZ", ftString, 20);
    mezo("kontir", ftString, 20);
    mezo("szamla_kod", ftInteger);
    d->CreateDataSet();
    return d;
}

void Sor(TDataSet* d, int Tipus, const QString& Taska, const QString& Nev, double Db, double Netto, double Td,
         double Afa, const QString& Me, const QString& Vtsz, const QString& Kontir, int Varakozo)
{
    d->Append();
    d->FieldByName(QStringLiteral("tipus"))->SetAsInteger(Tipus);
    d->FieldByName(QStringLiteral("taska"))->SetAsString(Taska);
    d->FieldByName(QStringLiteral("NEV"))->SetAsString(Nev);
    d->FieldByName(QStringLiteral("DB"))->SetAsBCD(TBcd::FromDouble(Db));
    d->FieldByName(QStringLiteral("NETTO"))->SetAsBCD(TBcd::FromDouble(Netto));
    if (Td > 0)
        d->FieldByName(QStringLiteral("tdHUF"))->SetAsBCD(TBcd::FromDouble(Td));
    d->FieldByName(QStringLiteral("AFA"))->SetAsInteger(int(Afa));
    d->FieldByName(QStringLiteral("ME"))->SetAsString(Me);
    d->FieldByName(QStringLiteral("VTSZ"))->SetAsString(Vtsz);
    d->FieldByName(QStringLiteral("kontir"))->SetAsString(Kontir);
    if (Varakozo > 0)
        d->FieldByName(QStringLiteral("szamla_kod"))->SetAsInteger(Varakozo);
    d->Post();
}

// One job bag's bare reads and appends: the job line, its fee line, the
// packaging fee lines and the waiting items, with the fee texts in Memo.
void NyersTaska(PGconn* c, TDataSet* Tetelek, QString& Memo, int TaskaSzam, const QString& Taskaszam, const QString& Cim,
                double Mennyiseg, double Ear, int Kategoria, const QString& Vtsz)
{
    const QByteArray szam = QByteArray::number(TaskaSzam);
    PGresult* v = Futtat(c, VarakozoSQL, {szam});
    PGresult* cs = Futtat(c, CsomagolasSQL, {szam});
    QByteArray kategoriak = "{" + QByteArray::number(Kategoria), vtszek = "{\"" + Vtsz.toUtf8() + "\"";
    for (int i = 0; i < PQntuples(cs); ++i)
        if (!PQgetisnull(cs, i, 6))
            kategoriak += "," + QByteArray(PQgetvalue(cs, i, 6));
    const int vtsz = PQfnumber(v, "vtsz"), nev = PQfnumber(v, "nev"), db = PQfnumber(v, "db"),
              netto = PQfnumber(v, "netto"), afa = PQfnumber(v, "afa"), me = PQfnumber(v, "me"),
              kod = PQfnumber(v, "kod");
    for (int i = 0; i < PQntuples(v); ++i)
        vtszek += ",\"" + QByteArray(PQgetvalue(v, i, vtsz)) + "\"";
    PGresult* k = Futtat(c, KeresoSQL, {kategoriak + "}", vtszek + "}"});
    auto dij = [&](int Kod) {
        for (int i = 0; i < PQntuples(k); ++i)
            if (!PQgetisnull(k, i, 0) && atoi(PQgetvalue(k, i, 0)) == Kod)
                return i;
        return -1;
    };
    auto vtszSor = [&](const QString& Kod) {
        for (int i = 0; i < PQntuples(k); ++i)
            if (PQgetisnull(k, i, 0) && Szoveg(k, i, 3) == Kod)
                return i;
        return -1;
    };
    const double w = Szam(cs, 0, 1) - Szam(cs, 0, 2);
    const int jv = vtszSor(Vtsz);
    Sor(Tetelek, 0, Taskaszam,
        Taskaszam + QStringLiteral(" ") + Cim + QStringLiteral(" (") + TervixUtils::SzamFormazas(2, w)
            + QStringLiteral(" kg)"),
        Mennyiseg, Ear, 0, jv < 0 ? 0 : Szam(k, jv, 5), QStringLiteral("db"), Vtsz, jv < 0 ? QString() : Szoveg(k, jv, 6),
        0);
    const QString leiras = QStringLiteral(" T.sz.: ") + Taskaszam + QStringLiteral(" ") + Cim;
    auto dijSor = [&](int Kod, double Ar, double Suly) {
        const int d = dij(Kod);
        if (d < 0 || Suly <= 0)
            return;
        const double f = Ar != 0 ? Ar : Szam(k, d, 2);
        Sor(Tetelek, 1, Taskaszam,
            QStringLiteral("Termékdíj - ") + Szoveg(k, d, 1) + QStringLiteral(" (") + leiras + QStringLiteral(")"), Suly,
            f, f, Szam(k, d, 5), QStringLiteral("kg"), Szoveg(k, d, 3), Szoveg(k, d, 6), 0);
        QString s = Szoveg(k, d, 4).trimmed();
        s.replace(QStringLiteral("<CSERE>"), leiras, Qt::CaseInsensitive);
        s.replace(QStringLiteral("<FT>"), TervixUtils::EzresTagoltEgesz(double(qRound64(f * Suly))), Qt::CaseInsensitive);
        if (!s.isEmpty())
            Memo = (Memo + QStringLiteral("\r") + s).trimmed();
    };
    dijSor(Kategoria, 0, w);
    for (int i = 0; i < PQntuples(cs); ++i)
        if (!PQgetisnull(cs, i, 3))
            dijSor(atoi(PQgetvalue(cs, i, 6)), Szam(cs, i, 4), Mennyiseg * Szam(cs, i, 5) / 1000);
    for (int i = 0; i < PQntuples(v); ++i) {
        const int vs = vtszSor(Szoveg(v, i, vtsz));
        Sor(Tetelek, 0, Taskaszam, Szoveg(v, i, nev), Szam(v, i, db), Szam(v, i, netto), 0, Szam(v, i, afa),
            Szoveg(v, i, me), Szoveg(v, i, vtsz), vs < 0 ? QString() : Szoveg(k, vs, 6), atoi(PQgetvalue(v, i, kod)));
    }
    PQclear(k);
    PQclear(cs);
    PQclear(v);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchdb::Futtatas("bench_taskakszamlara", [&] {
        const int darab = benchdb::Meret(argc, argv, 500, 10);
        const int keves = 10;
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_taskakszamlara"));
        conn.ExecSQL(QStringLiteral(
            "insert into szadm (jel) values ('21/');"
            "insert into fizmod (kod, nev, nap) values (2, 'Átutalás', 8);"
            "insert into vtsz (kod, nev, afa, kontir) values ('4911', 'Nyomtatvány', 27, '911'),"
            " ('4819', 'Doboz', 27, '912');"
            "insert into partner (code, company, ceg, fizmod) values (5, 'Vevő Kft.', 'Vevő Kft.', 2),"
            " (6, 'Kis Kft.', 'Kis Kft.', 2);"
            "insert into allapot (kod, nev) values (10, 'Aktív');"
            "insert into termekdij (kod, nev, ar, vtsz, szamlaszoveg) values (3, 'Papír', 57, '4819',"
            " '<CSERE>: a termékdíj összege <FT> Ft.'), (4, 'P: Papír termékdíj', 30, 'CSK AP10', null);"
            "insert into taska (szam, taskaszam, cim, partner, allapot, szamlazni, ear, vtsz, termekdij, dev,"
            " szamlaarfolyam, me, kelt) select g, 'T' || lpad(g::text, 5, '0'), 'Katalógus ' || g,"
            " case when g > %1 then 6 else 5 end, 10, 1000, 80, '4911', 3, 'HUF', 1, 'db', now()"
            " from generate_series(1, %1 + %2) g;"
            "insert into munka (taska, pld, suly, mun_suly2) select g, 1000, 250, 0 from generate_series(1, %1 + %2) g;"
            "insert into taskacsk (tcsk_taska, tcsk_jelleg, tcsk_anyag, tcsk_penzugy, tcsk_ujra, tcsk_gramm, tcsk_dij)"
            " select g, 'A', 'P', '1', '0', 12, 30 from generate_series(1, %1 + %2) g;"
            "insert into szamla (taska, nev, db, netto, afa, vtsz, dev, me) select g, n, 1, 5000, 27, '4911', 'HUF',"
            " 'db' from generate_series(1, %1 + %2) g, unnest(array['Grafika', 'Kiszállítás']) n;"
            "analyze")
                         .arg(darab)
                         .arg(keves));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 500;
        TervixCommonTools::AktUserKod = 950;
        SzData::LoadSzadm();
        const benchdb::TBare bare(QStringLiteral("bench_taskakszamlara"));

        // The partner's job bags onto a new invoice as the picker's
        // "Felvesz" puts them; Egyben: the caller holds the line grid and the
        // head's editors until the last one, else they follow after each job
        // bag. ms per job bag.
        int utasitas = 0, sorok = 0;
        auto felvetel = [&](int Partner, bool Egyben) {
            TDataSet *fej = nullptr, *tetelek = nullptr;
            UjSzamla::UjSzamlaLetrehozas(false, fej, tetelek, Partner);
            UjSzamla::UjSzamlaFormPeldany()->PrepareSzamfo(fej, 3, Partner);
            utasitas = 0;
            SetStatementHook(&conn, [&](const QString&) { ++utasitas; });
            QElapsedTimer t;
            t.start();
            SzTaska::TTaskaSzuro sz;
            sz.Partner = Partner;
            QVariantMap ertekek;
            std::unique_ptr<TTervixQuery> lista(CreateTervixQuery(nullptr, SzTaska::TaskaListaSQL(sz, ertekek)));
            for (auto it = ertekek.cbegin(); it != ertekek.cend(); ++it)
                lista->ParamByName(it.key())->SetValue(it.value());
            lista->Open();
            std::unique_ptr<TTervixQuery> varakozok(
                CreateTervixQuery(nullptr, QStringLiteral("select * from szamla where taska = :szam order by kod")));
            int taskak = 0;
            {
                std::optional<TDisableControls> tartas, fejTartas;
                if (Egyben) {
                    tartas.emplace(tetelek);
                    fejTartas.emplace(fej);
                }
                for (; !lista->Eof(); lista->Next(), ++taskak) {
                    TervixQuery::ReopenByParam(varakozok.get(), QStringLiteral("szam"),
                                               lista->FieldByName(QStringLiteral("szam"))->AsInteger(), true);
                    SzTaska::TaskaSzamlara(fej, tetelek, lista.get(), 1000, varakozok.get());
                }
            }
            const double ms = Ms(t);
            SetStatementHook(&conn, nullptr);
            sorok = tetelek->RecordCount();
            return ms / std::max(1, taskak);
        };
        // The same job bags' bare reads and appends, ms per job bag: the
        // picker's list statement with its one parameter bound, then each
        // job bag's reads.
        QByteArray listaSql;
        {
            SzTaska::TTaskaSzuro sz;
            sz.Partner = 1;
            QVariantMap ertekek;
            listaSql = SzTaska::TaskaListaSQL(sz, ertekek).replace(QStringLiteral(":partner"), QStringLiteral("$1")).toUtf8();
            if (ertekek.size() != 1)
                throw Exception(QStringLiteral("the picker's list binds %1 values").arg(ertekek.size()));
        }
        int nyersSorok = 0;
        auto nyers = [&](int Partner) {
            std::unique_ptr<TClientDataSet> tetelek = SimaTetelek();
            QString memo;
            QElapsedTimer t;
            t.start();
            PGresult* lista = Futtat(bare.Kapcsolat(), listaSql.constData(), {QByteArray::number(Partner)});
            const int szam = PQfnumber(lista, "szam"), taskaszam = PQfnumber(lista, "taskaszam"),
                      cim = PQfnumber(lista, "cim"), ear = PQfnumber(lista, "ear"),
                      termekdij = PQfnumber(lista, "termekdij"), vtsz = PQfnumber(lista, "vtsz");
            for (int i = 0; i < PQntuples(lista); ++i)
                NyersTaska(bare.Kapcsolat(), tetelek.get(), memo, atoi(PQgetvalue(lista, i, szam)),
                           Szoveg(lista, i, taskaszam), Szoveg(lista, i, cim), 1000, Szam(lista, i, ear),
                           atoi(PQgetvalue(lista, i, termekdij)), Szoveg(lista, i, vtsz));
            const int n = PQntuples(lista);
            PQclear(lista);
            const double ms = Ms(t);
            nyersSorok = tetelek->RecordCount();
            return ms / std::max(1, n);
        };
        auto turn = [&] {
            std::vector<TRatio> r;
            // Ten job bags are some 20 ms a side: the best of five of each,
            // in turns.
            double kevesMotor = 1e9, kevesNyers = 1e9, kevesEgyenkent = 1e9;
            for (int i = 0; i < 5; ++i) {
                kevesMotor = std::min(kevesMotor, felvetel(6, true));
                kevesEgyenkent = std::min(kevesEgyenkent, felvetel(6, false));
                kevesNyers = std::min(kevesNyers, nyers(6));
            }
            // The N job bags the best of three of each side, in turns: one
            // sample of a side is disturbed by the rest of the machine.
            double egyben = 1e9, padlo = 1e9, egyenkent = 1e9;
            int egybenUtasitas = 0, egybenSorok = 0, egyenkentUtasitas = 0, egyenkentSorok = 0;
            for (int i = 0; i < 3; ++i) {
                egyben = std::min(egyben, felvetel(5, true));
                egybenUtasitas = utasitas;
                egybenSorok = sorok;
                egyenkent = std::min(egyenkent, felvetel(5, false));
                egyenkentUtasitas = utasitas;
                egyenkentSorok = sorok;
                padlo = std::min(padlo, nyers(5));
            }
            if (nyersSorok != egybenSorok)
                std::fprintf(stderr, "bench_taskakszamlara: %d lines against %d of the bare appends\n", egybenSorok,
                             nyersSorok);
            if (egyenkentSorok != egybenSorok)
                std::fprintf(stderr, "bench_taskakszamlara: %d lines one by one against %d in one go\n",
                             egyenkentSorok, egybenSorok);
            const std::string n = std::to_string(darab);
            r.push_back({n + " job bags in one go, ms per job bag", egyben, padlo});
            r.push_back({"10 job bags in one go, ms per job bag", kevesMotor, kevesNyers});
            r.push_back({"per job bag: " + n + " against 10 job bags", egyben, kevesMotor, "ms"});
            // One by one against the same bare reads and appends: the clicks
            // also refresh the editor's grid and head after each job bag,
            // which the bare side has no counterpart of.
            r.push_back({n + " job bags one by one, ms per job bag", egyenkent, padlo});
            r.push_back({"10 job bags one by one, ms per job bag", kevesEgyenkent, kevesNyers});
            r.push_back({"one by one, per job bag: " + n + " against 10", egyenkent, kevesEgyenkent, "ms"});
            r.push_back({"statements per job bag", double(egybenUtasitas) / darab, 3, "", false});
            r.push_back({"statements per job bag one by one", double(egyenkentUtasitas) / darab, 3, "", false});
            r.push_back({"lines", double(egybenSorok), double(nyersSorok), "", false});
            return r;
        };
        const TSettled s = Settle(turn);
        PrintSettled(s, "routine", "bare");
        SetGlobalPgConnection(nullptr);
        return 0;
    });
}
