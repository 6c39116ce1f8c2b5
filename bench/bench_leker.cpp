// The job and quote list over 100 000 quotes of 3 versions each, against
// plain alternatives run in the same process.
//
// Creates the database bench_leker from schema/business (see benchdb.h) and
// seeds it with the quotes, their 3 versions and 1 000 partners. A turn
// measures, each beside its reference:
// - the list: the window's run in quote mode (SQL, the field list, every
//   row fetched with its calculated fields read) against the same SQL text
//   with the same values through PQexecParams, every value read;
// - the calculated fields of the 300 000 rows (Leker::Szamitas) against a
//   plain loop over the same numbers that computes the same fields inline,
//   the fastest of five rounds of each;
// - the XLSX export of 100 000 rows through the grid export against a plain
//   libxlsxwriter write of the same cells.
// Time in ms and the peak memory each adds (VmHWM after /proc/self/clear_refs,
// in MB), and the statements the list sends. Turns repeat until the ratios
// of two agree within 10 %.
//
//   bench_leker [quotes [keep [list]]]   (keep: the seeded database of an earlier
//   run; list: the list step alone)
#include "bench/benchkeret.h"
#include "bench/procstatus.h"
#include "bench/settle.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "quotes/leker.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>

#include <libpq-fe.h>
#include <malloc.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

using benchdb::Ms;
using benchdb::TBare;

// Resets the peak so that the next reading is the peak of what follows;
// memory freed before goes back to the system first, so that the figure
// is not hidden by reuse of what an earlier step left to malloc.
qint64 PeakReset()
{
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
    return StatusKb("VmRSS:");
}

double PeakMb(qint64 Kezdet)
{
    return double(StatusKb("VmHWM:") - Kezdet) / 1024.0;
}

// Every calculated field of a row added up, so that both sides produce and
// read the same values (an empty field counts 0).
double Osszeg(const Leker::TLekerErtekek& v)
{
    double s = v.muvelet + v.Fed + v.BrAnyag + v.BrAlvall + v.Total + v.MuvFed;
    for (const std::optional<double>* e : {&v.EElo, &v.ENyom, &v.EKot, &v.EFed, &v.EMuv, &v.EAlv, &v.EBrAnyag,
                                           &v.EBrAlvall, &v.Eanyag, &v.ear, &v.EMuvFed})
        s += e->value_or(0);
    return s + double(v.utannev.size() + v.kalktipus.size());
}

// The plain reference of the calculated fields: the same arithmetic inline,
// every field of the standard installation (the sums, the eleven unit
// prices, the reprint's name and the costing kind's).
double SimaSzamitas(const std::vector<Leker::TLekerSor>& Sorok, const TNyomdaProfil& Profil)
{
    static const QString utan[] = {QStringLiteral(" Új "), QStringLiteral(" Utánny."),
                                   QStringLiteral(" Mód.Utánny."), QStringLiteral(" Javítás ")};
    double s = 0;
    for (const Leker::TLekerSor& r : Sorok) {
        const double muv = r.Elokeszit + r.Nyomas + r.Koteszet;
        const double fed = std::nearbyint(r.Fedezet * muv / 100);
        const double bra = std::nearbyint((r.AFedezet + 100) * r.Anyag / 100);
        const double brs = std::nearbyint((r.FedAlv + 100) * r.Alvall / 100);
        const double total = muv + fed + bra + brs;
        s += muv + fed + bra + brs + total + (muv + fed);
        if (r.Pld > 0) {
            const auto e = [&](double x) { return std::nearbyint(x / r.Pld * 100) / 100; };
            s += e(r.Elokeszit) + e(r.Nyomas) + e(r.Koteszet) + e(fed) + e(muv) + e(r.Alvall) + e(bra) + e(brs)
                 + e(r.Anyag) + e(total) + e(muv + fed);
        }
        const QString nev = r.Utan >= 0 && r.Utan <= 3 ? utan[r.Utan] : QString();
        s += double(nev.size() + Leker::KalkTipusNev(r.EgyszeruTechMod, Profil).size());
    }
    return s;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int ajanlatok = benchdb::Meret(argc, argv, 100000);
    return benchdb::Futtatas("bench_leker", [&] {
        TPgConnection conn;
        const bool megtart = argc > 2 && qstrcmp(argv[2], "keep") == 0;
        const bool csakLista = argc > 3 && qstrcmp(argv[3], "list") == 0;
        if (megtart) {
            conn.SetDatabase(QStringLiteral("bench_leker"));
            conn.Connect();
        } else {
            benchdb::UjAdatbazis(conn, QStringLiteral("bench_leker"));
            conn.ExecSQL(
                QStringLiteral("insert into felhasznalo (kod, userkod, nev) values (1, 'kalk', 'Kalkulátor');"
                               "insert into jelzo (szam, nev) values (1, 'Folyamatban'), (2, 'Elfogadva');"
                               "insert into taskateg (kod, nev) values (1, 'Könyv'), (2, 'Plakát');"
                               "insert into partner (code, company, ugyintezo) select g, 'Partner ' || g || ' Kft.', 1"
                               " from generate_series(1, 1000) g;"));
            conn.ExecSQL(
                QStringLiteral("insert into ajanlat (szam, partner, cim, mod, kateg, userkod, kelt)"
                               " select g, 1 + g % 1000, 'Ajánlat ' || g, 1 + g % 2, 1 + g % 2, 1,"
                               " timestamp '2025-01-01' + g * interval '5 minute' from generate_series(1, $1) g;"),
                {ajanlatok});
            conn.ExecSQL(
                QStringLiteral(
                    "insert into munka (ajanlat, taska, verzio, cim, pld, meretx, merety, meretz, oldal, kitotal,"
                    " userkod, kelt, elokeszit, nyomas, koteszet, anyag, alvall, fedezet, afedezet, fedalv)"
                    " select a, -1, v, 'Verzió ' || v, (a % 7) * 500, 210, 297, 0, '4+32', 1000 + a % 5000, 1,"
                    " timestamp '2025-01-01' + a * interval '5 minute', 1000 + a % 300, 2000 + v * 10, 500,"
                    " 1234.5 + a % 100, 999, 10, 20, 5"
                    " from generate_series(1, $1) a, generate_series(1, 3) v;"),
                {ajanlatok});
            conn.ExecSQL(QStringLiteral("vacuum analyze"));
        }
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 7;
        TervixCommonTools::AktUserKod = 1;
        const TBare bare(QStringLiteral("bench_leker"));

        Leker::TLekerKornyezet k;
        k.Mod = lmAjanlat;
        const TipKeres::TParameteresSQL lista = Leker::LekerSQL({}, k, TNyomdaProfil(7, {}));
        const QByteArray listaSql = benchdb::Csupasz(lista.SQL, lista.Nevek).toUtf8();
        // 100 000 rows for the export: the first third of the quotes.
        Leker::TLekerSzuro exportSzuro;
        exportSzuro.Szam = true;
        exportSzuro.SzamTol = QStringLiteral("1");
        exportSzuro.SzamIg = QString::number(ajanlatok / 3);
        QTemporaryDir dir;
        long sorok = 0, bareSorok = 0, exportSorok = 0;
        quint64 listaUtasitas = 0;

        // each turn as it ends, for a run cut short
        const auto kiir = [](const std::vector<TRatio>& r) {
            for (const TRatio& x : r)
                std::printf("turn: %s %.1f %s / %.1f %s\n", x.Name.c_str(), x.Figure, x.Unit, x.Reference, x.Unit);
            std::fflush(stdout);
            return r;
        };
        const TSettled s = Settle(
            [&] {
                std::vector<TRatio> r;
                // The list through the window.
                std::unique_ptr<TLekerForm, TFormDeleter> f(CreateForm<TLekerForm>(nullptr));
                f->InitLeker(lmAjanlat);
                qint64 m0 = PeakReset();
                QElapsedTimer t;
                const quint64 u0 = conn.StatementsSent();
                t.start();
                f->SetSQL(false);
                listaUtasitas = conn.StatementsSent() - u0;
                TDataSet* q = f->qLista;
                const int mezok = q->FieldCount();
                long hossz = 0;
                std::vector<Leker::TLekerSor> adatok;
                adatok.reserve(size_t(ajanlatok) * 3);
                q->DisableControls();
                for (q->First(); !q->Eof(); q->Next()) {
                    for (int i = 0; i < mezok; ++i)
                        hossz += q->Fields()[i]->AsString().size();
                    ++sorok;
                }
                const double listaMs = Ms(t);
                const double listaMb = PeakMb(m0);
                for (q->First(); !q->Eof(); q->Next())
                    adatok.push_back(Leker::SorAdatai(q, false));
                q->EnableControls();

                m0 = PeakReset();
                t.restart();
                PGresult* res =
                    PQexecParams(bare.Kapcsolat(), listaSql.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0);
                if (PQresultStatus(res) != PGRES_TUPLES_OK)
                    throw Exception(QString::fromUtf8(PQerrorMessage(bare.Kapcsolat())));
                long bareHossz = 0;
                for (int i = 0; i < PQntuples(res); ++i) {
                    for (int j = 0; j < PQnfields(res); ++j)
                        bareHossz += QString::fromUtf8(PQgetvalue(res, i, j), PQgetlength(res, i, j)).size();
                    ++bareSorok;
                }
                const double bareMs = Ms(t);
                const double bareMb = PeakMb(m0);
                PQclear(res);
                r.push_back({"list query + fetch", listaMs, bareMs});
                r.push_back({"list peak memory", listaMb, bareMb, "MB", false});
                if (csakLista)
                    return kiir(r);

                // The calculated fields of every row.
                // Five rounds of each side in turn, the fastest of each: one round is short.
                const TNyomdaProfil p(7, {});
                double osszeg = 0, simaOsszeg = 0, szamMs = 0, simaMs = 0;
                for (int k = 0; k < 5; ++k) {
                    t.restart();
                    osszeg = 0;
                    for (const Leker::TLekerSor& sor : adatok)
                        osszeg += Osszeg(Leker::Szamitas(sor, p));
                    const double a = Ms(t);
                    t.restart();
                    simaOsszeg = SimaSzamitas(adatok, p);
                    const double b = Ms(t);
                    szamMs = k == 0 ? a : std::min(szamMs, a);
                    simaMs = k == 0 ? b : std::min(simaMs, b);
                }
                if (std::abs(osszeg - simaOsszeg) > 1e-3 * std::abs(simaOsszeg) + 1)
                    std::printf("the sums differ: %.2f against %.2f\n", osszeg, simaOsszeg);
                r.push_back({"calculated fields", szamMs, simaMs});

                // The XLSX export of 100 000 rows.
                f->Elem<QCheckBox>("cbSzam")->setChecked(true);
                f->Elem<QLineEdit>("edSzamTol")->setText(exportSzuro.SzamTol);
                f->Elem<QLineEdit>("edSzamIg")->setText(exportSzuro.SzamIg);
                f->SetSQL(false);
                exportSorok = q->RecordCount();
                m0 = PeakReset();
                t.restart();
                Leker::ExportFajlba(q, dir.filePath(QStringLiteral("lista.xlsx")));
                const double exportMs = Ms(t);
                const double exportMb = PeakMb(m0);
                // the same cells written plainly: the visible fields, numbers as numbers
                std::vector<TField*> lathato;
                for (int i = 0; i < q->FieldCount(); ++i)
                    if (q->Fields()[i]->Visible())
                        lathato.push_back(q->Fields()[i]);
                m0 = PeakReset();
                t.restart();
                {
                    const QByteArray nev = dir.filePath(QStringLiteral("sima.xlsx")).toUtf8();
                    lxw_workbook* wb = workbook_new(nev.constData());
                    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
                    for (size_t c = 0; c < lathato.size(); ++c)
                        worksheet_write_string(ws, 0, lxw_col_t(c), lathato[c]->DisplayLabel().toUtf8().constData(),
                                               nullptr);
                    q->DisableControls();
                    lxw_row_t sor = 1;
                    for (q->First(); !q->Eof(); q->Next(), ++sor)
                        for (size_t c = 0; c < lathato.size(); ++c) {
                            TField* fl = lathato[c];
                            if (fl->IsNull())
                                continue;
                            if (fl->DataType() == ftFloat || fl->DataType() == ftInteger || fl->DataType() == ftBCD
                                || fl->DataType() == ftLargeint)
                                worksheet_write_number(ws, sor, lxw_col_t(c), fl->AsFloat(), nullptr);
                            else
                                worksheet_write_string(ws, sor, lxw_col_t(c), fl->AsString().toUtf8().constData(),
                                                       nullptr);
                        }
                    q->EnableControls();
                    workbook_close(wb);
                }
                const double simaExportMs = Ms(t);
                const double simaExportMb = PeakMb(m0);
                r.push_back({"XLSX export", exportMs, simaExportMs});
                r.push_back({"XLSX export peak memory", exportMb, simaExportMb, "MB", false});
                (void)hossz;
                (void)bareHossz;
                return kiir(r);
            },
            6);
        std::printf("%d quotes, %ld list rows a turn, %ld rows exported\n", ajanlatok, sorok / s.Turns, exportSorok);
        std::printf("statements of the list: %llu (plain: 1)\n", static_cast<unsigned long long>(listaUtasitas));
        PrintSettled(s, "list", "plain");
        SetGlobalPgConnection(nullptr);
    });
}
