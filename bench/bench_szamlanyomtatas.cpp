// A saved invoice of about 40 pages printed to PDF in three copies through
// the print dispatcher on one layout instance: time per page of the first
// and of the fifth invoice printed on that instance (five saved invoices of
// the same lines, in order), against the print's own reads sent bare (the
// same statements through libpq, every value read) followed by drawing the
// layout's own pages with QPainter on a QPdfWriter at the print's
// resolution: every text of every page (the same strings, fonts, boxes and
// flags), every line and frame, in the same process. The reference's pages
// are the invoice's prepared pages, taken once before the clock runs; the
// bench fails when the texts or characters the reference draws on a page
// differ from what the layout's page holds. Each turn takes the best of two
// runs; turns repeat until two agree within 10 %.
// Also shown: the first print of the process (the layout made), the pages
// per copy, the statements of a print against the bare reads' and the peak
// memory (VmHWM) with its growth from the first to the fifth invoice.
//
// Creates the database bench_szamlanyomtatas from schema/business (see benchdb.h).
//
//   QT_QPA_PLATFORM=offscreen bench_szamlanyomtatas [lines]
#include "bench/benchkeret.h"
#include "bench/lapokrajza.h"
#include "bench/procstatus.h"
#include "bench/settle.h"
#include "framework/tervixcommontools.h"
#include "invoicing/data/szdata.h"
#include "invoicing/output/rszamlaalap.h"
#include "invoicing/output/szamlanyomtatas.h"
#include "invoicing/szamlamentes.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>

namespace {

const QString AdatbazisNev = QStringLiteral("bench_szamlanyomtatas");
constexpr int Peldany = 3;
constexpr int Szamlak = 5;

TBcd B(const char* s)
{
    TBcd b;
    TBcd::TryFromText(QByteArrayView(s), b);
    return b;
}

int PdfOldalak(const QByteArray& Pdf)
{
    static const QRegularExpression lap(QStringLiteral("/Type\\s*/Page[^s]"));
    return int(QString::fromLatin1(Pdf).count(lap));
}

// The statements a print of a saved invoice sends (its existence, head,
// lines and the issuer's company row), bare, every value read; the count.
int NyersOlvasas(const benchdb::TBare& Bare, int Kod, long& Hossz)
{
    const QByteArray k = QByteArray::number(Kod);
    Bare.Futtat("select 1 from szamfo where kod = $1", {k}, Hossz);
    Bare.Futtat("select * from szamfo where kod=$1", {k}, Hossz);
    Bare.Futtat("select * from szamal where kod=$1 order by id", {k}, Hossz);
    Bare.Futtat("select count(*) from cegadat limit 1", {}, Hossz);
    Bare.Futtat("select * from cegadat where kod = $1", {"0"}, Hossz);
    return 5;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchdb::Futtatas("bench_szamlanyomtatas", [&] {
        const int sorok = benchdb::Meret(argc, argv, 1180, 50);
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, AdatbazisNev);
        conn.ExecSQL(QStringLiteral(
            "insert into szadm (jel) values ('21/');"
            "insert into fizmod (kod, nev) values (1, 'Készpénz'), (2, 'Átutalás');"
            "insert into cegadat (kod, alapertelmezett, nev, isz, varos, adoszam, euadoszam, utcanev, utcajelleg,"
            " hazszam) values (0, true, 'Nyomda Kft.', '1052', 'Budapest', '12345678-2-41', 'HU12345678', 'Fő',"
            " 'utca', '12');"
            "insert into partner (code, company, orszagtipus, adoszam, hitelkeret) values (5, 'Vevő Kft.', 0,"
            " '11111111-2-42', 0)"));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 999;
        TervixCommonTools::AktUserKod = 950;
        SzData::Felejt();
        TervixSzamlaMentes::TSzamla sz;
        sz.Fej.Partner = 5;
        sz.Fej.Nev = QStringLiteral("Vevő Kft.");
        sz.Fej.Adoszam = QStringLiteral("11111111-2-42");
        sz.Fej.Isz = QStringLiteral("1134");
        sz.Fej.Varos = QStringLiteral("Budapest");
        sz.Fej.Cim = QStringLiteral("Váci út 12.");
        sz.Fej.Kelt = sz.Fej.Teljesites = sz.Fej.Fizetes = Date();
        sz.KorabbiKeltElfogadva = true;
        for (int i = 0; i < sorok; ++i) {
            TervixSzamlaMentes::TSor s;
            s.Nev = QStringLiteral("Szórólap A5, 4+4 színes, %1. változat").arg(i + 1);
            s.Me = QStringLiteral("db");
            s.Vtsz = QStringLiteral("4911");
            s.Db = TBcd(100 + i % 7);
            s.Netto = B("12.35");
            s.Afa = TBcd(i % 4 ? 27 : 5);
            sz.Sorok.push_back(s);
        }
        QList<int> kodok;
        for (int i = 0; i < Szamlak; ++i) {
            TPgTransaction tr(&conn);
            kodok << TervixSzamlaMentes::Mentes(tr, sz).Kod;
            tr.Commit();
        }
        QElapsedTimer t;
        t.start();
        const QByteArray elso = szamlanyomtatas::SzamlaPDF(kodok[0], false, Peldany);
        const double elsoMs = benchdb::Ms(t);
        const int oldalak = PdfOldalak(elso);
        if (oldalak < Peldany)
            throw Exception(QStringLiteral("the PDF has %1 pages").arg(oldalak));
        const int perPeldany = oldalak / Peldany;
        const benchdb::TBare bare(AdatbazisNev);
        int utasitas = 0;
        SetStatementHook(&conn, [&](const QString&) { ++utasitas; });
        szamlanyomtatas::SzamlaPDF(kodok[1], false, Peldany);
        SetStatementHook(&conn, nullptr);
        long hossz = 0;
        std::printf("statements of a print: %d, of the bare reads: %d\n", utasitas,
                    NyersOlvasas(bare, kodok[1], hossz));
        std::printf("%d lines, %d pages a copy, %d pages in %d copies; the process's first print (layout made):"
                    " %.1f ms, %.2f ms a page\n",
                    sorok, perPeldany, oldalak, Peldany, elsoMs, elsoMs / oldalak);
        // The reference's pages: the layout's own, prepared once untimed.
        lapokrajza::TLapok lapok;
        {
            szamlanyomtatas::NyomtatandoSzamlaBetoltese(QString(), kodok[Szamlak - 1]);
            TRSzamlaAlapForm* f = szamlanyomtatas::SzamlaFormLetrehozasa();
            f->Masolat = false;
            f->Darab = f->Osszes = Peldany;
            f->Report()->Prepare();
            lapok = lapokrajza::Keszit(f->Report()->Printer()->Pages());
            f->Report()->ClearPrepared();
        }
        lapokrajza::Ellenorzes(lapok, oldalak);
        qint64 rssElso = 0, rssOtodik = 0;
        auto turn = [&] {
            std::vector<TRatio> r;
            double ms[Szamlak] = {};
            for (int i = 0; i < Szamlak; ++i) {
                t.start();
                const QByteArray pdf = szamlanyomtatas::SzamlaPDF(kodok[i], false, Peldany);
                ms[i] = benchdb::Ms(t);
                if (PdfOldalak(pdf) != oldalak)
                    throw Exception(QStringLiteral("invoice %1 printed %2 pages").arg(i + 1).arg(PdfOldalak(pdf)));
                if (i == 0)
                    rssElso = StatusKb("VmRSS:");
                if (i == Szamlak - 1)
                    rssOtodik = StatusKb("VmRSS:");
            }
            t.start();
            long olvasott = 0;
            NyersOlvasas(bare, kodok[Szamlak - 1], olvasott);
            QByteArray ref;
            QBuffer buf(&ref);
            buf.open(QIODevice::WriteOnly);
            lapokrajza::Rajzolas(lapok, buf);
            const double refMs = benchdb::Ms(t);
            if (PdfOldalak(ref) != oldalak)
                throw Exception(QStringLiteral("the reference drew %1 pages").arg(PdfOldalak(ref)));
            r.push_back({"1st invoice on the instance, ms a page", ms[0] / oldalak, refMs / oldalak});
            r.push_back({"5th invoice on the instance, ms a page", ms[Szamlak - 1] / oldalak, refMs / oldalak});
            r.push_back({"5th : 1st", ms[Szamlak - 1], ms[0], "", false});
            return r;
        };
        // Each turn the best of two runs: the short reference is easily disturbed.
        const TSettled s = Settle([&] { return BestOf(2, turn); }, 8);
        PrintSettled(s, "layout", "reads + QPainter");
        std::printf("peak memory (VmHWM) %lld kB; VmRSS after the 1st invoice of the last turn %lld kB, after the"
                    " 5th %lld kB\n",
                    static_cast<long long>(StatusKb("VmHWM:")), static_cast<long long>(rssElso),
                    static_cast<long long>(rssOtodik));
        SetGlobalPgConnection(nullptr);
        return 0;
    });
}
