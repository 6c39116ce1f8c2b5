// A delivery note of 200 lines printed to PDF in the standard layout (two
// copies side by side on landscape A4, prepared from the layout's own
// queries, then written), against the layout's statements sent bare (the
// note's head, lines and pallets, the partner and the issuing user through
// libpq, every value read) followed by the layout's own pages drawn with
// QPainter on a QPdfWriter at the print's resolution (every text with its
// font, box and flags, every line and frame, the QR codes' bars among them;
// see lapokrajza.h) in the same program: ms per page and pages per second
// of each, and the ratio. The bench fails when the reference draws other
// texts, characters or drawings on a page than the layout's page holds.
//
// Creates the database bench_szallitorender from schema/business (see
// benchdb.h). Turns repeat until two agree within 10 %.
//
//   bench_szallitorender [lines]
#include "bench/benchkeret.h"
#include "bench/lapokrajza.h"
#include "bench/settle.h"
#include "dispatch/notes/rszallitobase.h"
#include "framework/tervixcommontools.h"
#include "platform/db/pgaftercommit.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace {

const QString AdatbazisNev = QStringLiteral("bench_szallitorender");
using benchdb::Ms;

// The layout's statements of a print of note 40, bare, every value read;
// the count.
int NyersOlvasas(const benchdb::TBare& Bare, long& Hossz)
{
    Bare.Futtat("select * from szallito where szam=$1", {"40"}, Hossz);
    Bare.Futtat("select * from szallital where szam=$1 order by kod", {"40"}, Hossz);
    Bare.Futtat("select szallitraklap.*, raklapok.tomeg_g from szallitraklap left join raklapok on"
                " raklapok.kod=szallitraklap.raklap_kod where szallitraklap.szallito_kod=$1 and"
                " coalesce(szallitraklap.tipus, 'SZL')=$2 order by szallitraklap.kod",
                {"40", "SZL"}, Hossz);
    Bare.Futtat("select * from partner where code=$1", {"7"}, Hossz);
    Bare.Futtat("select nev from felhasznalo where kod=$1", {"950"}, Hossz);
    return 5;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchdb::Futtatas("bench_szallitorender", [&] {
        const int sorok = benchdb::Meret(argc, argv, 200, 10);
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, AdatbazisNev);
        conn.ExecSQL(QStringLiteral(
                         "insert into felhasznalo (kod, nev) values (950, 'Teszt Elek');"
                         "insert into partner (code, company, zip, city, street) values (7, 'Vevő Kft.', '1111',"
                         " 'Budapest', 'Fő utca 2.');"
                         "insert into szallito (szam, szallitoszam, partner, kelt, tipus, ceg, isz, varos, utca,"
                         " szallito, userkod, vege) values (40, 12, 7, '2026-12-20 09:30', 1, 'Vevő Raktár', '2000',"
                         " 'Szentendre', 'Raktár út 5.', 'Saját autó', 950, 'Köszönjük!');"
                         "insert into szallital (szam, nev, db, me, koteg, ekaer_suly, taska)"
                         " select 40, 'Tétel ' || g || ' megnevezése', 1000, 'db', 250, 100, '2026/' || g"
                         " from generate_series(1, %1) g")
                         .arg(sorok));
        SetGlobalPgConnection(&conn);
        auto& ny = TervixCommonTools::Nyomda;
        ny.kod = 100;
        ny.nev = QStringLiteral("Tervix Nyomda Kft.");
        ny.SzallitoA5Meret = 0;
        TervixCommonTools::AktUserKod = 950;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("szallito.pdf"));
        const QString sima = dir.filePath(QStringLiteral("sima.pdf"));
        const benchdb::TBare bare(AdatbazisNev);
        int utasitas = 0;
        RSzallito::SzallitoPdfbe(40, pdf);
        SetStatementHook(&conn, [&](const QString&) { ++utasitas; });
        RSzallito::SzallitoPdfbe(40, pdf);
        SetStatementHook(&conn, nullptr);
        long hossz = 0;
        std::printf("statements of a print: %d, of the bare reads: %d\n", utasitas, NyersOlvasas(bare, hossz));
        // The reference's pages: the layout's own, prepared once untimed.
        lapokrajza::TLapok lapok;
        {
            TRSzallitoBaseForm* f = RSzallito::SzallitoFormLetrehozasa();
            RSzallito::SzallitoElokeszites(f->SzallitoSQLAl(), f->SzallitoSQL(), false, 40);
            f->SzallitoReport()->Prepare();
            lapok = lapokrajza::Keszit(f->SzallitoReport()->Printer()->Pages());
            f->SzallitoReport()->ClearPrepared();
        }
        lapokrajza::Ellenorzes(lapok, int(lapok.Lapok.size()));
        auto turn = [&] {
            QElapsedTimer t;
            t.start();
            if (!RSzallito::SzallitoPdfbe(40, pdf))
                throw Exception(QStringLiteral("no PDF"));
            const double elrendezes = Ms(t);
            const int oldalak = RSzallito::SzallitoFormLetrehozasa()->SzallitoReport()->PageCount();
            if (oldalak != int(lapok.Lapok.size()))
                throw Exception(QStringLiteral("the layout printed %1 pages, the reference's pages are %2")
                                    .arg(oldalak)
                                    .arg(lapok.Lapok.size()));
            t.start();
            long olvasott = 0;
            NyersOlvasas(bare, olvasott);
            QFile ki(sima);
            if (!ki.open(QIODevice::WriteOnly))
                throw Exception(QStringLiteral("cannot write ") + sima);
            lapokrajza::Rajzolas(lapok, ki);
            ki.close();
            const double szoveg = Ms(t);
            std::vector<TRatio> r;
            r.push_back({QStringLiteral("note of %1 lines to PDF, %2 pages: ms per page").arg(sorok).arg(oldalak).toStdString(),
                         elrendezes / oldalak, szoveg / oldalak});
            r.push_back({"pages per second", 1000.0 * oldalak / elrendezes, 1000.0 * oldalak / szoveg, "pages/s", false});
            return r;
        };
        const TSettled s = Settle(turn, 8);
        PrintSettled(s, "layout", "reads + QPainter");
        RSzallito::Felszabaditas();
        SetGlobalPgConnection(nullptr);
    });
}
