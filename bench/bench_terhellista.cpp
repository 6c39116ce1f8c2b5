// The material charge list's refresh against its bare SQL in the same
// process.
//
// Creates the database bench_terhellista from schema/business (see
// benchdb.h) and seeds it with 50 000 charges over 5 000 job bags, 200 000
// production items and 500 000 voucher packages of the job bags' issue
// vouchers. On a lot-level installation (the list then sums each charge's
// voucher quantity) it times the list's refresh (SQL built, opened, every
// row and field read, the computed columns included) and the same SQL sent
// bare through libpq with every value read, unfiltered and with the type
// and job-bag filters, until two turns agree; then it prints the plans.
//
//   bench_terhellista
#include "bench/benchdb.h"
#include "bench/settle.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "stock/items/charges/terheles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>

#include <libpq-fe.h>

#include <cstdio>
#include <memory>

namespace {

QString L(const char* s) { return QString::fromUtf8(s); }
double Ms(QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

void Feltoltes(TPgConnection& c)
{
    c.ExecSQL(L("insert into program (kod, nev, nyomdagep) select g, 'Gép ' || g, g % 2 = 0"
                " from generate_series(1, 20) g"));
    c.ExecSQL(L("insert into partner (code, company) select g, 'Partner ' || g from generate_series(1, 500) g"));
    c.ExecSQL(L("insert into taska (szam, taskaszam, cim, partner, tas_keszaru, terv, problema, storno, fsc, allapot)"
                " select g, '26/' || lpad(g::text, 5, '0'), 'Munka ' || g, 1 + g % 500, g % 50 = 0, g % 7 = 0,"
                " g % 11 = 0, g % 13 = 0, g % 3 = 0, 0 from generate_series(1, 5000) g"));
    c.ExecSQL(L("insert into kateg (elo, nev) select (1000 + g)::text, 'Csoport ' || g from generate_series(0, 49) g"));
    c.ExecSQL(L("insert into cikk (kod, cikkszam, nev, raktar, x, y, suly, szalirany)"
                " select g, (1000 + g % 50)::text || lpad(g::text, 5, '0'), 'Cikk ' || g, (g % 40) * 25, 700, 1000,"
                " 80 + g % 5 * 10, 'H' from generate_series(1, 5000) g"));
    c.ExecSQL(L("insert into munka (kod) values (1)"));
    c.ExecSQL(L("insert into tag (kod, munka, pallapot, biv, vagas) select g, 1, g % 3, 1000, 2"
                " from generate_series(1, 20000) g"));
    c.ExecSQL(L("insert into terhel (taska, tag, cikk, db, dbok, allapot, datum, nev, x, y, suly, tipus, leiras)"
                " select 1 + i % 5000, 1 + i % 20000, case when i % 10 = 0 then null else 1 + i % 5000 end,"
                " 100 + i % 900, case when i % 6 = 3 then 100 + i % 900 else (i % 4) * 10 end,"
                " (array[0, 1, 2, 3, 4, 10])[1 + i % 6], current_date - (i % 400), 'Anyag ' || i % 300, 700, 1000,"
                " 90, 'Nyomás', 'Igény ' || i from generate_series(0, 49999) i"));
    c.ExecSQL(L("insert into termel (tag, gep, taska, idopont, x_aktiv, ok, hossza_perc)"
                " select 1 + i % 20000, 1 + i % 20, 1 + i % 5000, now() - interval '30 days'"
                " + make_interval(mins => i * 3), i % 17 <> 0, i % 4 = 0, 30 + i % 90 from generate_series(0, 199999) i"));
    c.ExecSQL(L("insert into mozgas (kod, nev, keszletmod, beszerzes, jel, sorszam) values"
                " (930, 'Felhasználás', -1, false, 'F', 1), (931, 'Visszavét', 1, false, 'V', 1)"));
    c.ExecSQL(L("insert into bizfo (kod, szam, mozgas, taska) select g, 'F' || g, case when g % 9 = 0 then 931 else 930"
                " end, 1 + g % 5000 from generate_series(1, 100000) g"));
    c.ExecSQL(L("insert into bizal (id, kod, cikk, mennyiseg) select g, 1 + g % 100000, 1 + (g * 7) % 5000, 10"
                " from generate_series(1, 250000) g"));
    c.ExecSQL(L("insert into bizal_csomag (bizal_id, csomag_kod, mennyiseg) select 1 + i % 250000, 1 + i % 90000,"
                " 1 + i % 9 from generate_series(0, 499999) i"));
    c.ExecSQL(L("vacuum analyze"));
}

// The text with $n in place of the named parameters, in that order.
QString Csupasz(QString Sql, const QStringList& Nevek)
{
    for (int i = 0; i < Nevek.size(); ++i)
        Sql.replace(QLatin1Char(':') + Nevek[i], QLatin1Char('$') + QString::number(i + 1));
    return Sql;
}

long Olvasas(TDataSet* q)
{
    std::vector<TField*> mezok;
    for (int i = 0; i < q->FieldCount(); ++i)
        mezok.push_back(q->Fields()[i]);
    long n = 0;
    for (q->First(); !q->Eof(); q->Next())
        for (TField* f : mezok)
            n += f->AsString().size();
    return n;
}

double Bare(PGconn* c, const QByteArray& Sql, const std::vector<QByteArray>& Ertekek, long& Hossz, int& Sorok)
{
    std::vector<const char*> p;
    for (const QByteArray& e : Ertekek)
        p.push_back(e.constData());
    QElapsedTimer t;
    t.start();
    PGresult* r = PQexecParams(c, Sql.constData(), int(p.size()), nullptr, p.data(), nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK)
        throw Exception(QString::fromUtf8(PQerrorMessage(c)));
    Sorok = PQntuples(r);
    for (int i = 0; i < PQntuples(r); ++i)
        for (int j = 0; j < PQnfields(r); ++j)
            Hossz += QString::fromUtf8(PQgetvalue(r, i, j), PQgetlength(r, i, j)).size();
    PQclear(r);
    return Ms(t);
}

struct TSzuro {
    const char* Nev;
    bool Tipus, Taska;
};

void Beallitas(TTerhelesForm& f, const TSzuro& sz)
{
    f.cbTipus->setChecked(sz.Tipus);
    f.cmbTipus->setCurrentIndex(2);
    f.cbTaska->setChecked(sz.Taska);
    f.edTaska->setText(L("26/01234"));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_terhellista"));
        Feltoltes(conn);
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 375;   // lot-level: the voucher quantity of each charge
        PGconn* bare = PQconnectdb("dbname=bench_terhellista");
        if (PQstatus(bare) != CONNECTION_OK)
            throw Exception(QString::fromUtf8(PQerrorMessage(bare)));
        auto f = std::make_unique<TTerhelesForm>();
        const TSzuro szurok[] = {{"whole list", false, false}, {"type filter", true, false}, {"job bag", false, true}};
        long hossz = 0, bareHossz = 0;
        int sorok[3] = {0, 0, 0}, bareSorok[3] = {0, 0, 0};
        const TSettled s = Settle([&] {
            std::vector<TRatio> r;
            for (int i = 0; i < 3; ++i) {
                Beallitas(*f, szurok[i]);
                QElapsedTimer t;
                t.start();
                f->Lekerdezes();
                hossz += Olvasas(f->q);
                const double lista = Ms(t);
                sorok[i] = f->q->RecordCount();
                std::vector<QByteArray> p{QByteArrayLiteral("Application.Terheles.cxGrid1")};
                QStringList nevek{L("gridszinezes_gridnev")};
                if (szurok[i].Taska) {
                    nevek << L("tsz");
                    p.push_back(QByteArrayLiteral("1234"));
                }
                const QByteArray sql = Csupasz(f->ListaSQL(), nevek).toUtf8();
                const double b = Bare(bare, sql, p, bareHossz, bareSorok[i]);
                r.push_back({szurok[i].Nev, lista, b});
            }
            return r;
        });
        std::printf("bench_terhellista: 50000 charges, 200000 production items, 500000 voucher packages\n");
        PrintSettled(s, "list refresh", "bare libpq");
        for (int i = 0; i < 3; ++i)
            std::printf("%s: %d rows in the list, %d bare\n", szurok[i].Nev, sorok[i], bareSorok[i]);
        std::printf("characters read: %ld through the list, %ld bare\n", hossz, bareHossz);
        for (int i : {0, 2}) {
            Beallitas(*f, szurok[i]);
            std::printf("\nEXPLAIN, %s:\n", szurok[i].Nev);
            std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("explain ") + f->ListaSQL()));
            q->ParamByName(L("gridszinezes_gridnev"))->SetAsString(L("Application.Terheles.cxGrid1"));
            if (szurok[i].Taska)
                q->ParamByName(L("tsz"))->SetAsInteger(1234);
            q->Open();
            for (q->First(); !q->Eof(); q->Next())
                std::printf("  %s\n", q->Fields()[0]->AsString().toUtf8().constData());
        }
        PQfinish(bare);
        f.reset();
        SetGlobalPgConnection(nullptr);
    } catch (const Exception& e) {
        std::fprintf(stderr, "bench_terhellista: %s\n", e.Message().toUtf8().constData());
        return 1;
    }
    return 0;
}
