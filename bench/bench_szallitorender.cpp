// A delivery note of 200 lines printed to PDF in the standard layout (two
// copies side by side on landscape A4, prepared from the layout's own
// queries, then written), against the layout's statements sent bare (the
// note's head, lines and pallets, the partner and the issuing user through
// libpq, every value read) followed by the same number of pages of plain
// text lines (the note's lines of each page, the head and the footer as
// text) drawn through the same painter on a PDF writer in the same
// program: ms per page and pages per second of each, and the ratio.
//
// Creates the database bench_szallitorender from schema/business (see
// benchdb.h). Turns repeat until two agree within 10 %.
//
//   bench_szallitorender [lines]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "dispatch/notes/rszallitobase.h"
#include "framework/tervixcommontools.h"
#include "platform/db/pgaftercommit.h"
#include "platform/report/quickrep.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <vector>

namespace {

const QString AdatbazisNev = QStringLiteral("bench_szallitorender");
using benchdb::Ms;

// The plain reference: Oldalak landscape A4 pages, each with a head of six
// text lines, the page's share of the note's lines in both columns and a
// footer line, through one painter.
void SimaSzoveg(const QString& Fajl, int Oldalak, int Sorok)
{
    QPdfWriter w(Fajl);
    w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(8, 8, 8, 8)));
    w.setResolution(300);
    QPainter p(&w);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    const int sorMagassag = p.fontMetrics().height();
    const int oszlop = w.width() / 2;
    const int laponkent = (Sorok + Oldalak - 1) / Oldalak;
    int sor = 0;
    for (int lap = 0; lap < Oldalak; ++lap) {
        if (lap > 0)
            w.newPage();
        for (int k = 0; k < 2; ++k) {
            int y = sorMagassag;
            for (int f = 0; f < 6; ++f, y += sorMagassag)
                p.drawText(k * oszlop, y, QStringLiteral("Szállítólevél fej %1 / %2.").arg(f).arg(k + 1));
            for (int s = sor; s < std::min(sor + laponkent, Sorok); ++s, y += sorMagassag)
                p.drawText(k * oszlop, y, QStringLiteral("%1  Tétel %1 megnevezése   1 000 db   4x250 (250/csom.)").arg(s + 1));
            p.drawText(k * oszlop, w.height() - sorMagassag, QStringLiteral("Mennyiségek összesen:   %1 oldal").arg(lap + 1));
        }
        sor += laponkent;
    }
}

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
        auto turn = [&] {
            QElapsedTimer t;
            t.start();
            if (!RSzallito::SzallitoPdfbe(40, pdf))
                throw Exception(QStringLiteral("no PDF"));
            const double elrendezes = Ms(t);
            const int oldalak = RSzallito::SzallitoFormLetrehozasa()->SzallitoReport()->PageCount();
            if (oldalak <= 0)
                throw Exception(QStringLiteral("no pages"));
            t.start();
            long olvasott = 0;
            NyersOlvasas(bare, olvasott);
            SimaSzoveg(sima, oldalak, sorok);
            const double szoveg = Ms(t);
            std::vector<TRatio> r;
            r.push_back({QStringLiteral("note of %1 lines to PDF, %2 pages: ms per page").arg(sorok).arg(oldalak).toStdString(),
                         elrendezes / oldalak, szoveg / oldalak});
            r.push_back({"pages per second", 1000.0 * oldalak / elrendezes, 1000.0 * oldalak / szoveg, "pages/s", false});
            return r;
        };
        const TSettled s = Settle(turn, 8);
        PrintSettled(s, "layout", "reads + plain text");
        RSzallito::Felszabaditas();
        SetGlobalPgConnection(nullptr);
    });
}
