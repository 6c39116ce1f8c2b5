// The partner register's list against the same SQL run bare through libpq.
//
// Creates the database bench_partnerlista from schema/business (see
// benchdb.h) and seeds it with tests/partners/partnerseed.sql (default
// 200 000 partners, their contacts, addresses and invoices). A turn runs
// 1 000 random name prefixes through the register's list (the list query
// reopened from the typed text, every field of every row read) and, prefix
// by prefix in between, the same SQL text with the same values through
// PQexecParams, every value of every row read; then 1 000 random infix
// terms through the name search anywhere in the name (the trigram index)
// the same two ways. Prints p50 and p95 of each against the bare query and
// their ratios; turns repeat until two agree within 10 %.
//
//   bench_partnerlista [partners]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "partners/partnerlista.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int CMinta = 1000;

// The infix search: live partners whose name holds the term anywhere.
QString InfixSQL()
{
    return QStringLiteral("select p.* from partner p where p.company ilike '%' || cast(:minta as text) || '%'"
                          " and not p.x_aktiv order by p.company collate ")
           + PartnerLista::Rendezes() + QStringLiteral(", p.code limit 100");
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int partnerek = benchdb::Meret(argc, argv, 200000);
    return benchdb::Futtatas("bench_partnerlista", [&] {
        using namespace benchdb;
        TPgConnection conn;
        UjAdatbazis(conn, QStringLiteral("bench_partnerlista"));
        Szkript(conn, QStringLiteral("tests/partners/partnerseed.sql"));
        conn.ExecSQL(QStringLiteral("select tvx_partner_seed($1)"), {partnerek});
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 7;

        // The prefixes and infix terms, from the seeded names.
        std::mt19937 rnd(20261216);
        std::vector<QString> elotagok, mintak;
        {
            std::unique_ptr<TTervixQuery> q(
                CreateTervixQuery(nullptr, QStringLiteral("select company from partner order by random() limit 2000")));
            q->Open();
            for (q->First(); !q->Eof(); q->Next()) {
                const QString n = q->Fields()[0]->AsString();
                if (int(elotagok.size()) < CMinta)
                    elotagok.push_back(n.left(1 + int(rnd() % 4)));
                else if (int(mintak.size()) < CMinta)
                    mintak.push_back(n.mid(int(rnd() % std::max<qsizetype>(1, n.size() - 3)), 3));
            }
        }
        const TBare bare(QStringLiteral("bench_partnerlista"));
        const QByteArray listaSql =
            Csupasz(PartnerLista::SQL(), {QStringLiteral("kodvan"), QStringLiteral("pkod"),
                                          QStringLiteral("partnernev"), QStringLiteral("Toroltis")})
                .toUtf8();
        const QByteArray infixSql = Csupasz(InfixSQL(), {QStringLiteral("minta")}).toUtf8();
        std::unique_ptr<TTervixQuery> lista(PartnerLista::Letrehozas(nullptr));
        std::unique_ptr<TTervixQuery> infix(CreateTervixQuery(nullptr, InfixSQL()));
        long hossz = 0, bareHossz = 0;

        const TSettled s = Settle([&] {
            std::vector<double> l, lb, i, ib;
            for (const QString& e : elotagok) {
                QElapsedTimer t;
                t.start();
                PartnerLista::Nyitas(lista.get(), e, 0, false);
                hossz += Olvasas(lista.get());
                l.push_back(Ms(t));
                lb.push_back(bare.Ido(listaSql, {"false", "0", e.toUtf8(), "false"}, bareHossz));
            }
            for (const QString& m : mintak) {
                QElapsedTimer t;
                t.start();
                infix->Close();
                infix->ParamByName(QStringLiteral("minta"))->SetAsString(m);
                infix->Open();
                hossz += Olvasas(infix.get());
                i.push_back(Ms(t));
                ib.push_back(bare.Ido(infixSql, {m.toUtf8()}, bareHossz));
            }
            return std::vector<TRatio>{
                {"register prefix p50", Percentilis(l, 0.50), Percentilis(lb, 0.50)},
                {"register prefix p95", Percentilis(l, 0.95), Percentilis(lb, 0.95)},
                {"infix search p50", Percentilis(i, 0.50), Percentilis(ib, 0.50)},
                {"infix search p95", Percentilis(i, 0.95), Percentilis(ib, 0.95)},
            };
        });
        std::printf("%d partners, %d prefixes and %d infix terms a turn\n", partnerek, int(elotagok.size()),
                    int(mintak.size()));
        PrintSettled(s, "register", "bare libpq");
        std::printf("characters read: %ld through the register, %ld bare\n", hossz, bareHossz);
        for (size_t k = 0; k < s.Last.size(); ++k)
            std::printf("%s: the register adds %+.1f %% over the bare query (goal: at most +20 %%)\n",
                        s.Last[k].Name.c_str(), (s.Ratio(k) - 1) * 100);
        lista.reset();
        infix.reset();
        SetGlobalPgConnection(nullptr);
    });
}
