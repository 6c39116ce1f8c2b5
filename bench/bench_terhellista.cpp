// The material charge list's refresh against its bare SQL in the same
// process.
//
// Creates the database bench_terhellista from schema/business (see
// benchdb.h) and seeds it with charges (default 50 000) over a tenth as many
// job bags (at least 2 000), four production items and ten voucher packages
// of the job bags' issue vouchers a charge. On a lot-level installation (the list then sums each charge's
// voucher quantity) it times the list's refresh (SQL built, opened, every
// row and field read, the computed columns included) and the same SQL sent
// bare through libpq with every value read, unfiltered and with the type
// and job-bag filters, until two turns agree; then it prints the plans.
//
//   bench_terhellista [charges]
#include "bench/benchkeret.h"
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

#include <cstdio>
#include <memory>
#include "platform/core/utf8.h"

namespace {

// T charges over max(2 000, T / 10) job bags; the programme rows, vouchers,
// voucher lines and packages grow with T.
void Feltoltes(TPgConnection& c, int T)
{
    const int taskak = std::max(2000, T / 10);
    c.ExecSQL(L("insert into program (kod, nev, nyomdagep) select g, 'Gép ' || g, g % 2 = 0"
                " from generate_series(1, 20) g"));
    c.ExecSQL(L("insert into partner (code, company) select g, 'Partner ' || g from generate_series(1, 500) g"));
    c.ExecSQL(L("insert into taska (szam, taskaszam, cim, partner, tas_keszaru, terv, problema, storno, fsc, allapot)"
                " select g, '26/' || lpad(g::text, 5, '0'), 'Munka ' || g, 1 + g % 500, g % 50 = 0, g % 7 = 0,"
                " g % 11 = 0, g % 13 = 0, g % 3 = 0, 0 from generate_series(1, $1) g"),
              {taskak});
    c.ExecSQL(L("insert into kateg (elo, nev) select (1000 + g)::text, 'Csoport ' || g from generate_series(0, 49) g"));
    c.ExecSQL(L("insert into cikk (kod, cikkszam, nev, raktar, x, y, suly, szalirany)"
                " select g, (1000 + g % 50)::text || lpad(g::text, 5, '0'), 'Cikk ' || g, (g % 40) * 25, 700, 1000,"
                " 80 + g % 5 * 10, 'H' from generate_series(1, 5000) g"));
    c.ExecSQL(L("insert into munka (kod) values (1)"));
    c.ExecSQL(L("insert into tag (kod, munka, pallapot, biv, vagas) select g, 1, g % 3, 1000, 2"
                " from generate_series(1, $1) g"),
              {T * 2 / 5});
    c.ExecSQL(L("insert into terhel (taska, tag, cikk, db, dbok, allapot, datum, nev, x, y, suly, tipus, leiras)"
                " select 1 + i % $2, 1 + i % $3, case when i % 10 = 0 then null else 1 + i % 5000 end,"
                " 100 + i % 900, case when i % 6 = 3 then 100 + i % 900 else (i % 4) * 10 end,"
                " (array[0, 1, 2, 3, 4, 10])[1 + i % 6], current_date - (i % 400), 'Anyag ' || i % 300, 700, 1000,"
                " 90, 'Nyomás', 'Igény ' || i from generate_series(0, $1 - 1) i"),
              {T, taskak, T * 2 / 5});
    c.ExecSQL(
        L("insert into termel (tag, gep, taska, idopont, x_aktiv, ok, hossza_perc)"
          " select 1 + i % $2, 1 + i % 20, 1 + i % $3, now() - interval '30 days'"
          " + make_interval(mins => i * 3), i % 17 <> 0, i % 4 = 0, 30 + i % 90 from generate_series(0, $1 - 1) i"),
        {T * 4, T * 2 / 5, taskak});
    c.ExecSQL(L("insert into mozgas (kod, nev, keszletmod, beszerzes, jel, sorszam) values"
                " (930, 'Felhasználás', -1, false, 'F', 1), (931, 'Visszavét', 1, false, 'V', 1)"));
    c.ExecSQL(L("insert into bizfo (kod, szam, mozgas, taska) select g, 'F' || g, case when g % 9 = 0 then 931 else 930"
                " end, 1 + g % $2 from generate_series(1, $1) g"),
              {T * 2, taskak});
    c.ExecSQL(L("insert into bizal (id, kod, cikk, mennyiseg) select g, 1 + g % $2, 1 + (g * 7) % 5000, 10"
                " from generate_series(1, $1) g"),
              {T * 5, T * 2});
    c.ExecSQL(L("insert into bizal_csomag (bizal_id, csomag_kod, mennyiseg) select 1 + i % $2, 1 + i % $3,"
                " 1 + i % 9 from generate_series(0, $1 - 1) i"),
              {T * 10, T * 5, T * 9 / 5});
    c.ExecSQL(L("vacuum analyze"));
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
    const int terhelesek = benchdb::Meret(argc, argv, 50000);
    return benchdb::Futtatas("bench_terhellista", [&] {
        using namespace benchdb;
        TPgConnection conn;
        UjAdatbazis(conn, QStringLiteral("bench_terhellista"));
        Feltoltes(conn, terhelesek);
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 375;  // lot-level: the voucher quantity of each charge
        const TBare bare(QStringLiteral("bench_terhellista"));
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
                const double b = bare.Ido(sql, p, bareHossz, &bareSorok[i]);
                r.push_back({szurok[i].Nev, lista, b});
            }
            return r;
        });
        std::printf("bench_terhellista: %d charges, %d production items, %d voucher packages\n", terhelesek,
                    terhelesek * 4, terhelesek * 10);
        PrintSettled(s, "list refresh", "bare libpq");
        for (int i = 0; i < 3; ++i)
            std::printf("%s: %d rows in the list, %d bare\n", szurok[i].Nev, sorok[i], bareSorok[i]);
        std::printf("characters read: %ld through the list, %ld bare\n", hossz, bareHossz);
        for (int i : {0, 2}) {
            Beallitas(*f, szurok[i]);
            std::printf("\n");
            std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("explain ") + f->ListaSQL()));
            q->ParamByName(L("gridszinezes_gridnev"))->SetAsString(L("Application.Terheles.cxGrid1"));
            if (szurok[i].Taska)
                q->ParamByName(L("tsz"))->SetAsInteger(1234);
            TervKiiras(QStringLiteral("EXPLAIN, %1:").arg(L(szurok[i].Nev)), Terv(q.get()));
        }
        f.reset();
        SetGlobalPgConnection(nullptr);
    });
}
