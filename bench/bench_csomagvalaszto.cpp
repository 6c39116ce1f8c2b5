// The package picker over an article with many packages: opening its list
// (the list query, the copy into the in-memory list with the issuable
// quantity of each row, the default sort and ReCalc), a reload, and
// ReCalc with every row marked, each against the bare list query (the
// same SQL text and parameter opened and walked) in the same run. A turn
// keeps the best of five rounds of each, the picker and its bare query
// apart: one round is a few milliseconds a side, which a burst of load on
// the machine or the server can double.
//
// Creates the database bench_csomagvalaszto from schema/business (see
// benchdb.h) with one batch article of N packages (default 5 000). Turns
// repeat until two agree within 10 %. Prints the statements of each
// operation and of the bare query.
//
//   bench_csomagvalaszto [packages]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/packages/cikkcsomagvalasztologika.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using benchdb::Ms;

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int darab = argc > 1 ? std::atoi(argv[1]) : 5000;
    TPgConnection conn;
    benchdb::UjAdatbazis(conn, QStringLiteral("bench_csomagvalaszto"));
    SetGlobalPgConnection(&conn);
    TervixCommonTools::Nyomda.kod = 375;  // batch-level stock
    conn.ExecSQL(QStringLiteral("insert into mrraktar (kod, nev) values (1, 'Főraktár')"));
    conn.ExecSQL(QStringLiteral("insert into cikk (kod, cikkszam, nev, raktar, cikk_csomag_tipus, csomag_megnevezes)"
                                " values (1, 'P100', 'Papír', 0, 100, 'tekercs')"));
    conn.ExecSQL(QStringLiteral("insert into cikk_csomag (cikk_kod, allapot, mennyiseg, eredeti_mennyiseg,"
                                " csomag_azonosito, kulso_azo, megbontott, letrehozva, mrraktar_kod, helykod,"
                                " szamitott_foglalas) select 1, 1, 1 + (g % 97), 100, 'CS' || g, 'SZ' || g, g % 3 = 0,"
                                " now() - g * interval '1 hour', 1, 'H-' || (g % 40), (g % 5)::float / 10"
                                " from generate_series(1, %1) g")
                     .arg(darab));
    conn.ExecSQL(QStringLiteral("analyze cikk_csomag"));
    std::printf("bench_csomagvalaszto: one article of %d packages\n", darab);

    QString sql;
    int sorok = 0;
    quint64 nyitasKorok = 0, frissitesKorok = 0, recalcKorok = 0, nyersKorok = 0;
    auto kor = [&] {
        TervixCikkData::Megosztott_Rekordok_Felszabaditasa();
        QElapsedTimer t;
        t.start();
        auto l = std::make_unique<TCikkCsomagValasztoLogika>();
        l->FCikk_Kod = 1;
        l->FIrany = -1;
        l->FSzuksegesMennyiseg = 250.0;
        quint64 k0 = conn.RoundTrips();
        l->Inditas();
        l->Elokeszites({}, {});
        const double nyitas = Ms(t);
        nyitasKorok = conn.RoundTrips() - k0;
        sorok = l->Lista()->RecordCount();
        sql = l->ListaSQL();

        t.restart();
        k0 = conn.RoundTrips();
        l->Frissites();
        const double frissites = Ms(t);
        frissitesKorok = conn.RoundTrips() - k0;

        {
            TDataSet* lista = l->Lista();
            lista->DisableControls();
            for (lista->First(); !lista->Eof(); lista->Next()) {
                lista->Edit();
                lista->FieldByName(QStringLiteral("_kiv"))->SetAsBoolean(true);
                lista->Post();
            }
            lista->EnableControls();
        }
        t.restart();
        k0 = conn.RoundTrips();
        l->ReCalc();
        const double recalc = Ms(t);
        recalcKorok = conn.RoundTrips() - k0;

        t.restart();
        k0 = conn.RoundTrips();
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, sql));
        q->ParamByName(QStringLiteral("cikk_kod"))->SetAsInteger(1);
        q->Open();
        double osszeg = 0;
        TField* m = q->FieldByName(QStringLiteral("mennyiseg"));
        for (q->First(); !q->Eof(); q->Next())
            osszeg += m->AsFloat();
        const double nyers = Ms(t);
        nyersKorok = conn.RoundTrips() - k0;
        if (osszeg <= 0)
            std::printf("empty list\n");
        return std::vector<TRatio>{{"open (query, copy, ReCalc) / bare query", nyitas, nyers},
                                   {"reload (Frissites) / bare query", frissites, nyers},
                                   {"ReCalc, every row marked / bare query", recalc, nyers, "ms", false}};
    };
    const TSettled s = Settle([&] { return BestOf(5, kor); });
    PrintSettled(s, "picker", "bare query");
    std::printf("rows in the list: %d\n", sorok);
    std::printf("statements: open %llu, reload %llu, ReCalc %llu; bare query %llu\n",
                static_cast<unsigned long long>(nyitasKorok), static_cast<unsigned long long>(frissitesKorok),
                static_cast<unsigned long long>(recalcKorok), static_cast<unsigned long long>(nyersKorok));
    TervixCikkData::Megosztott_Rekordok_Felszabaditasa();
    SetGlobalPgConnection(nullptr);
    return sorok == darab ? 0 : 1;
}
