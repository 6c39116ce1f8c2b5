// The INVOIC message of a 2 000-line invoice: lines per second of the
// message generator (the invoice, its partner, job bags and VAT summary read
// from the database, every value released) against the tab-separated export
// of the same items data set to a file, in the same process. Turns repeat
// until two agree within 10 %.
//
// Creates the database bench_ediinvoic from schema/business (see benchdb.h).
//
//   bench_ediinvoic [lines]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixutils.h"
#include "invoicing/data/tervixszamladata.h"
#include "invoicing/output/ediinvoic.h"
#include "invoicing/szamlamentes.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const QString AdatbazisNev = QStringLiteral("bench_ediinvoic");

TBcd B(const char* s)
{
    TBcd b;
    TBcd::TryFromText(QByteArrayView(s), b);
    return b;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchdb::Futtatas("bench_ediinvoic", [&] {
        const int sorok = benchdb::Meret(argc, argv, 2000, 100);
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, AdatbazisNev);
        conn.ExecSQL(QStringLiteral(
            "insert into szadm (jel) values ('21/');"
            "insert into cegadat (kod, nev, isz, varos, adoszam, utcanev, utcajelleg, hazszam) values"
            " (0, 'Nyomda Kft.', '1052', 'Budapest', '12345678-2-41', 'Fő', 'utca', '1');"
            "insert into partner (code, company, ceg, utca, varos, isz, adoszam, par_edi_glnkod, par_edi_szamlaglnkod)"
            " values (1, 'Lánc+Bolt Zrt.', 'Lánc+Bolt Zrt.', 'Fő út 1', 'Győr', '9021', '11111111-2-42',"
            " '5990000000017', '5990000000024');"
            "insert into taska (szam, taskaszam, cim, allapot, cikkszam) values (1, 'T1', 'Szórólap', 10, 'SZ:1');"
            "insert into tervixparams values ('EDI.Editel.gln', '5990000000000')"));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 986;
        TervixCommonTools::AktUserKod = 950;
        TervixSzamlaMentes::TSzamla sz;
        sz.Fej.Partner = 1;
        sz.Fej.Nev = QStringLiteral("Lánc+Bolt Zrt.");
        sz.Fej.Kelt = sz.Fej.Teljesites = sz.Fej.Fizetes = Date();
        sz.KorabbiKeltElfogadva = true;
        for (int i = 0; i < sorok; ++i) {
            TervixSzamlaMentes::TSor s;
            s.Nev = QStringLiteral("Tétel: %1 'A+B'").arg(i);
            s.Taska = QStringLiteral("T1");
            s.Me = QStringLiteral("db");
            s.Db = TBcd(1 + i % 5);
            s.Netto = B("12.345");
            s.Afa = TBcd(i % 4 ? 27 : 5);
            sz.Sorok.push_back(s);
        }
        int kod = 0;
        {
            TPgTransaction tr(&conn);
            kod = TervixSzamlaMentes::Mentes(tr, sz).Kod;
            tr.Commit();
        }
        QTemporaryDir dir;
        auto turn = [&] {
            std::vector<TRatio> r;
            QElapsedTimer t;
            t.start();
            const ediinvoic::TEDIEredmeny e = ediinvoic::Szamla_EDI_Generalas(false, QString(), kod, QStringLiteral("EDITEL"));
            const double edi = benchdb::Ms(t);
            if (!e.Hibalista.isEmpty())
                throw Exception(e.Hibalista);
            TTervixKimenoSzamlaData fej;
            fej.Megnyitas2(kod);
            t.start();
            fej.dsTetelek(true);
            TervixUtils::DataSetTabulatorosExport(fej.dsTetelek(), dir.filePath(QStringLiteral("tetelek.txt")));
            const double tsv = benchdb::Ms(t);
            r.push_back({"INVOIC message, ms", edi, tsv});
            r.push_back({"lines per second", sorok * 1000.0 / edi, sorok * 1000.0 / tsv, "/s", false});
            return r;
        };
        const TSettled s = Settle(turn, 8);
        PrintSettled(s, "INVOIC", "tab-separated");
        SetGlobalPgConnection(nullptr);
        return 0;
    });
}
