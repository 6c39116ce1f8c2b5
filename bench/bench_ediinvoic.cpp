// The INVOIC message of a 2 000-line invoice: the message generator (the
// invoice head and items through the invoice's data sets, its partner, the
// seller, the job bag, the delivery note, every value released) against the
// same reads sent bare through libpq, every value read as text and written
// tab-separated to a file, in the same process. As the message goes to the
// log in scrambled form, the bare side writes its text's scrambled copy to
// a file of its own. Prints the statements and the characters written of
// both sides and the lines per second. The first message of the process is
// timed apart; turns repeat until two agree within 10 %.
//
// Creates the database bench_ediinvoic from schema/business (see benchdb.h).
//
//   bench_ediinvoic [lines]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "base/kxcrypttools.h"
#include "framework/tervixcommontools.h"
#include "invoicing/data/tervixszamladata.h"
#include "invoicing/output/ediinvoic.h"
#include "invoicing/szamlamentes.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <libpq-fe.h>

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
        // The bare side's reads: the generator's statements with its values.
        TTervixKimenoSzamlaData minta;
        minta.Megnyitas2(kod);
        const QString kodSzoveg = QString::number(kod);
        struct TOlvasas {
            QByteArray Sql;
            std::vector<QByteArray> Ertekek;
        };
        const std::vector<TOlvasas> olvasasok = {
            {benchdb::Csupasz(minta.SQL()->Text(), {QStringLiteral("kod")}).toUtf8(), {kodSzoveg.toUtf8()}},
            {benchdb::Csupasz(minta.dsTetelek()->SQL()->Text(), {QStringLiteral("kod")}).toUtf8(), {kodSzoveg.toUtf8()}},
            {"select * from partner where code = $1", {"1"}},
            {"select count(*) from cegadat", {}},
            {"select * from cegadat where kod = $1", {"0"}},
            {"select s.szam, s.ceg, s.varos, s.utca, s.isz, to_char(s.kelt, 'YYYYMMDD') as keltszoveg,"
             " s.\"szallf_EDI_GLNkod\" from szamlaszallit x join szallito s on s.szam = x.szallito_kod"
             " where x.szamla_kod = $1 order by s.szam limit 1",
             {kodSzoveg.toUtf8()}},
            {"select taskaszam, cikkszam, rendszam from taska where taskaszam = any($1)", {"{T1}"}}};
        benchdb::TBare bare(AdatbazisNev);
        const QString bareFajl = dir.filePath(QStringLiteral("olvasasok.txt"));
        const QString naploFajl = dir.filePath(QStringLiteral("naplo.txt"));
        quint64 utasitasok = 0;
        qsizetype szovegMeret = 0, uzenetMeret = 0;
        auto turn = [&] {
            std::vector<TRatio> r;
            quint64 n = 0;
            SetStatementHook(&conn, [&n](const QString&) { ++n; });
            QElapsedTimer t;
            t.start();
            const ediinvoic::TEDIEredmeny e = ediinvoic::Szamla_EDI_Generalas(false, QString(), kod, QStringLiteral("EDITEL"));
            const double edi = benchdb::Ms(t);
            SetStatementHook(&conn, {});
            utasitasok = n;
            if (!e.Hibalista.isEmpty())
                throw Exception(e.Hibalista);
            t.start();
            QFile f(bareFajl);
            if (!f.open(QIODevice::WriteOnly))
                throw Exception(QStringLiteral("cannot write ") + bareFajl);
            QString szoveg;
            for (const TOlvasas& o : olvasasok) {
                std::vector<const char*> p;
                for (const QByteArray& v : o.Ertekek)
                    p.push_back(v.constData());
                PGresult* res = PQexecParams(bare.Kapcsolat(), o.Sql.constData(), int(p.size()), nullptr, p.data(),
                                             nullptr, nullptr, 0);
                if (PQresultStatus(res) != PGRES_TUPLES_OK) {
                    const QString hiba = QString::fromUtf8(PQerrorMessage(bare.Kapcsolat()));
                    PQclear(res);
                    throw Exception(hiba);
                }
                for (int i = 0; i < PQntuples(res); ++i) {
                    for (int j = 0; j < PQnfields(res); ++j) {
                        if (j)
                            szoveg += QLatin1Char('\t');
                        szoveg += QString::fromUtf8(PQgetvalue(res, i, j), PQgetlength(res, i, j));
                    }
                    szoveg += QLatin1Char('\n');
                }
                PQclear(res);
            }
            f.write(szoveg.toUtf8());
            f.close();
            // The message's copy in the log, scrambled, is the text's here.
            QFile naplo(naploFajl);
            if (!naplo.open(QIODevice::WriteOnly))
                throw Exception(QStringLiteral("cannot write ") + naploFajl);
            naplo.write((QStringLiteral("Adat:\r\n") + kxcrypttools::MakeScrambledBlock(szoveg)).toUtf8());
            naplo.close();
            const double nyers = benchdb::Ms(t);
            szovegMeret = szoveg.size();
            uzenetMeret = e.EDI.size();
            r.push_back({"INVOIC message, ms", edi, nyers});
            r.push_back({"lines per second", sorok * 1000.0 / edi, sorok * 1000.0 / nyers, "/s", false});
            return r;
        };
        // The first message of the process also builds the tables kept for
        // the process (the country codes of the seller's address): shown
        // apart, outside the turns.
        {
            QElapsedTimer t;
            t.start();
            ediinvoic::Szamla_EDI_Generalas(false, QString(), kod, QStringLiteral("EDITEL"));
            std::printf("first message of the process: %.3f ms\n", benchdb::Ms(t));
        }
        const TSettled s = Settle(turn, 8);
        PrintSettled(s, "INVOIC", "bare reads");
        std::printf("statements per message: %llu (generator) / %zu (bare reads)\n",
                    static_cast<unsigned long long>(utasitasok), olvasasok.size());
        std::printf("characters written: %lld (message) / %lld (bare reads), each with its scrambled copy\n",
                    static_cast<long long>(uzenetMeret), static_cast<long long>(szovegMeret));
        SetGlobalPgConnection(nullptr);
        return 0;
    });
}
