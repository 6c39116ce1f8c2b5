// A GS1 package-label series of a job bag: 10 000 packages (default)
// generated, kept in selund_cimke with the one multi-row statement against
// one insert per package in one transaction (same rows, same run), and the
// labels rendered to PDF (pages per second).
//
// Creates the database bench_gs1cimke from schema/business (see benchdb.h);
// needs the offscreen platform (QT_QPA_PLATFORM=offscreen) without a display.
//
//   bench_gs1cimke [packages]
#include "bench/benchkeret.h"
#include "bench/settle.h"

#include "dispatch/gs1csomagcimke.h"
#include "dispatch/gs1csomagcimkeform.h"
#include "dispatch/rrgs1cimke.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/pgtransaction.h"
#include "platform/report/quickrep.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>

namespace {

using namespace GS1CsomagCimke;

TSorozat Sorozat(int Csomagok)
{
    TSorozat s;
    s.Taska = 1;
    s.Taskaszam = QStringLiteral("1507");
    s.CsomagEan = QStringLiteral("5990001234564");
    s.Sorszamozott = true;
    s.Tol = 1;
    s.Ig = Csomagok * 10;
    s.CsomagbanDb = 10;
    return s;
}

// The same rows one insert at a time, in one transaction.
void Soronkent(TPgConnection& c, const QList<TCsomag>& Cs)
{
    TPgTransaction tr(&c);
    for (const TCsomag& x : Cs)
        c.ExecSQL(QStringLiteral("insert into selund_cimke (taska, taskaszam, csomagszam, csomagban_db, csomag_ean,"
                                 " sorszam_elotag, sorszamtol, sorszamig, egyedi_cimke, lapszam, x_ins_user,"
                                 " x_printed_date) values (1, $1, $2, $3, $4, $5, $6, $7, $8, $9, 0, current_timestamp)"),
                  {x.taskaszam, x.csomagszam, x.csomagban_db, x.csomag_ean, x.sorszam_elotag, x.sorszamtol.value_or(0),
                   x.sorszamig.value_or(0), QString(x.egyedi_cimke), x.lapszam});
    tr.Commit();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int db = benchdb::Meret(argc, argv, 10000, 100);
    return benchdb::Futtatas("bench_gs1cimke", [&] {
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_gs1cimke"));
        SetGlobalPgConnection(&conn);
        conn.ExecSQL(QStringLiteral("insert into taska (szam, taskaszam, cim) values (1, '1507', 'Jegytömb')"));
        QElapsedTimer t;
        t.start();
        const QList<TCsomag> cs = Generalas(Sorozat(db));
        const double general = benchdb::Ms(t);
        const TSettled s = Settle([&] {
            conn.ExecSQL(QStringLiteral("delete from selund_cimke"));
            QElapsedTimer a;
            a.start();
            Mentes(1, cs);
            const double egy = benchdb::Ms(a);
            conn.ExecSQL(QStringLiteral("delete from selund_cimke"));
            a.restart();
            Soronkent(conn, cs);
            return std::vector<TRatio>{{"one multi-row insert / one insert per package", egy, benchdb::Ms(a)}};
        });
        std::unique_ptr<TClientDataSet> sorok(
            GS1CsomagCimkeForm::CimkeSorok(nullptr, cs, QStringLiteral("Jegytömb"), QString(), 0, true));
        TfrmTervixCsomagCimke r;
        r.Init(sorok.get(), true);
        t.restart();
        const QByteArray pdf = r.Report->ExportToPDFBytes();
        const double render = benchdb::Ms(t);
        std::printf("%d packages generated in %.1f ms\n", int(cs.size()), general);
        PrintSettled(s, "multi-row", "row by row");
        std::printf("rendered to PDF: %d pages in %.0f ms, %.1f pages/s (%lld bytes)\n", r.Report->PageCount(), render,
                    render > 0 ? r.Report->PageCount() * 1000.0 / render : 0.0, static_cast<long long>(pdf.size()));
        SetGlobalPgConnection(nullptr);
    });
}
