// Delivery-note closings: a note of 50 lines whose 40 pallets are set
// delivered, closed through the editor's closing by 1, 4 and 8 client
// processes of one company (this program started again, V notes each,
// default 30), against the same rows written by multi-row statements in one
// bare transaction per note through PQexecParams (the lines with every
// column the closing writes, the values of a note closed before the
// rounds). It prints ms per closing
// (throughput turned over), p95 latency and the mean time the company's
// number counter stays locked (from the statement that draws the number to
// the commit's return) for both, and the statements of one closing against
// the bare one's. A client builds its editors before the start, so the
// throughput is the closings' alone: one the clerk's way, the others with
// its lines copied. The build is timed apart, against the bare reads of its
// instructions and pallets. Each client makes one
// closing before the start (not timed); each round runs three times (the
// one client's seven: its round of some 150 ms swung with every burst of
// the machine), the sides taking turns, and each side keeps its fastest; a
// turn starts from
// vacuumed tables. Turns repeat until two agree within 10 %.
//
// Creates the database bench_szallitolezaras from schema/business (see
// benchdb.h): one job bag per client with 50 open instructions of a large
// quantity (a note delivers one piece a line, so they stay open) and 40
// pallets on the first 40.
//
//   bench_szallitolezaras [notes per client]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "dispatch/notes/ujszallit.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

const QString AdatbazisNev = QStringLiteral("bench_szallitolezaras");
constexpr int Sorok = 50, Raklapok = 40, Kliensek = 8;

using benchdb::Ms;

void Globalis(TPgConnection* c)
{
    SetGlobalPgConnection(c);
    auto& ny = TervixCommonTools::Nyomda;
    ny.kod = 100;
    ny.SzallitoTobbCeg = true;
    ny.SzallitoAllapot = 0;
    ny.PalettaElSzallitva = 30;
    ny.Raklapnyilvantartas = false;
    TervixCommonTools::AktUserKod = 950;
    TervixCommonTools::CurUserData.kod = 950;
}

// The first instruction and pallet key of client I.
int ElsoDiszpo(int I) { return 1 + I * Sorok; }
int ElsoRaklap(int I) { return 1 + I * Raklapok; }

void Palettak(TUjSzallitForm* f, int I)
{
    for (int p = 0; p < Raklapok; ++p) {
        f->mdPalettak->Append();
        f->mdPalettak->FieldByName(QStringLiteral("kod"))->SetAsInteger(ElsoRaklap(I) + p);
        f->mdPalettak->FieldByName(QStringLiteral("diszpokod"))->SetAsInteger(ElsoDiszpo(I) + p);
        f->mdPalettak->FieldByName(QStringLiteral("raklaponDB"))->SetAsFloat(100);
        f->mdPalettak->Post();
    }
}

// The editor with the client's 50 lines and 40 pallets, ready to close: the
// lines added one by one from the instruction list, as the clerk adds them.
std::unique_ptr<TUjSzallitForm> Szerkeszto(int I)
{
    std::unique_ptr<TUjSzallitForm> f(CreateForm<TUjSzallitForm>(nullptr));
    f->StartSzallito(ElsoDiszpo(I), true);
    for (f->Diszpo2->First(); !f->Diszpo2->Eof(); f->Diszpo2->Next()) {
        f->AddTDiszpo(f->Diszpo2, false);
        f->T_Szallital->Edit();
        f->T_Szallital->FieldByName(QStringLiteral("DB"))->SetAsFloat(1);
        f->T_Szallital->Post();
    }
    Palettak(f.get(), I);
    return f;
}

// Another editor of the same note: a new form started on the same
// instruction, its lines those of Minta copied rather than added one by one
// again. Adding a line reads its instruction, job bag and work and opens the
// instruction list again, some 0.2 s an editor, which made the clients spend
// most of a run building editors. The copy's lines are checked equal to
// Minta's.
std::unique_ptr<TUjSzallitForm> Masolat(const TUjSzallitForm& Minta, int I)
{
    std::unique_ptr<TUjSzallitForm> f(CreateForm<TUjSzallitForm>(nullptr));
    f->StartSzallito(ElsoDiszpo(I), true);
    f->T_Szallital->CopyDataSet(Minta.T_Szallital, false);
    if (f->T_Szallital->Data() != Minta.T_Szallital->Data())
        throw Exception(QStringLiteral("the copied editor's lines differ from its pattern's"));
    Palettak(f.get(), I);
    return f;
}

// The columns of a line that the closing writes, with their types.
struct TTetelOszlop {
    const char* Nev;
    const char* Tipus;
};
const std::vector<TTetelOszlop>& TetelOszlopok()
{
    static const std::vector<TTetelOszlop> o = {
        {"diszpokod", "integer"},  {"taska", "text"},         {"taskakod", "integer"},   {"nev", "text"},
        {"db", "numeric"},         {"me", "text"},            {"memo", "text"},          {"hatarido", "timestamp"},
        {"forgatas", "integer"},   {"koteg", "integer"},      {"raklapdb", "integer"},   {"raklapkod", "integer"},
        {"raklapos", "boolean"},   {"kertdb", "integer"},     {"taskacikk", "integer"},  {"ekaer_suly", "float8"},
        {"ekaer_ertek", "float8"}, {"ekaeres", "boolean"},    {"vtsz", "text"},          {"regi_esuly", "float8"},
        {"kruda", "boolean"},      {"ear", "numeric"},        {"belyegzokod", "integer"}, {"netto", "numeric"},
        {"afa", "numeric"}};
    return o;
}

// insert into szallital (szam, the columns) select $1, * from unnest($2 … )
QByteArray TetelekBeirasa()
{
    QByteArray nevek, tombok;
    int i = 2;
    for (const TTetelOszlop& o : TetelOszlopok()) {
        nevek += QByteArray(", ") + o.Nev;
        tombok += (i > 2 ? ", $" : "$") + QByteArray::number(i) + "::" + o.Tipus + "[]";
        ++i;
    }
    return "insert into szallital (szam" + nevek + ") select $1, * from unnest(" + tombok + ")";
}

int Kliens(bool Nyers, int Index, int Darab)
{
    benchdb::TKliensKapcsolatok kapcsolatok(AdatbazisNev, Nyers, Globalis);
    TPgConnection& conn = kapcsolatok.Conn;
    const std::unique_ptr<benchdb::TBare>& bare = kapcsolatok.Bare;
    QElapsedTimer zar;
    if (!Nyers)
        SetStatementHook(&conn, [&](const QString& Sql) {
            if (Sql.contains(QStringLiteral("szallitoszam_szamlalo")))
                zar.start();
        });
    const QByteArray diszpok = [&] {
        QStringList l;
        for (int k = 0; k < Sorok; ++k)
            l << QString::number(ElsoDiszpo(Index) + k);
        return (QStringLiteral("{") + l.join(QLatin1Char(',')) + QStringLiteral("}")).toUtf8();
    }();
    const QByteArray raklapok = [&] {
        QStringList l;
        for (int k = 0; k < Raklapok; ++k)
            l << QString::number(ElsoRaklap(Index) + k);
        return (QStringLiteral("{") + l.join(QLatin1Char(',')) + QStringLiteral("}")).toUtf8();
    }();
    // The bare lines carry every column the closing writes: the values of
    // the note closed before the rounds, column by column.
    std::vector<QByteArray> tetelek;
    if (Nyers)
        for (const TTetelOszlop& o : TetelOszlopok())
            if (std::strcmp(o.Nev, "diszpokod") != 0)
                tetelek.push_back(bare->Ertek(QByteArray("select array_agg(") + o.Nev +
                                                  " order by kod)::text from szallital where szam = (select min(szam)"
                                                  " from szallital)",
                                              {}));
    // The editors are built before the start, so the throughput is the
    // closings' alone; the first closing of each side is made before the
    // start too, so that neither side's time holds the first statements of
    // a fresh server session (its catalog reads).
    std::vector<std::unique_ptr<TUjSzallitForm>> szerkesztok;
    if (!Nyers) {
        szerkesztok.push_back(Szerkeszto(Index));
        for (int i = 1; i <= Darab; ++i)
            szerkesztok.push_back(Masolat(*szerkesztok[0], Index));
    }
    auto lezaras = [&](int i) {
        TUjSzallitForm* f = Nyers ? nullptr : szerkesztok[size_t(i)].get();
        if (Nyers) {
            auto exec = [&](const char* Sql, const std::vector<QByteArray>& P) { return bare->Ertek(Sql, P); };
            exec("begin", {});
            zar.start();
            const QByteArray szam = exec(
                "insert into szallitoszam_szamlalo as s (cegkod, utolso) values (1, 1) on conflict (cegkod) do update"
                " set utolso = s.utolso + 1 returning utolso",
                {});
            const QByteArray kulcs = exec(
                "insert into szallito (szallitoszam, cegkod, taska, partner, kelt, tipus, ceg, userkod) values ($1, 1,"
                " 'B/1', 1, current_date, 1, 'Vevő Kft.', 950) returning szam",
                {szam});
            exec("insert into autolog (userkod, tipus, kod, allapot) values (950, 14, $1, 0)", {kulcs});
            std::vector<QByteArray> sorok = {kulcs, diszpok};
            sorok.insert(sorok.end(), tetelek.begin(), tetelek.end());
            exec(TetelekBeirasa().constData(), sorok);
            exec("update szallit s set okdb = s.okdb + 1, ok = s.ok or coalesce(s.pld, 0) <= s.okdb + 1 where kod ="
                 " any($1::integer[])",
                 {diszpok});
            exec("update palettak set allapot = 30 where kod = any($1::integer[])", {raklapok});
            exec("insert into autolog (userkod, tipus, kod, allapot) select 950, 10, k, 30 from unnest($1::integer[]) k",
                 {raklapok});
            exec("commit", {});
        } else if (!f->SzallitoLezaras(false)) {
            throw Exception(QStringLiteral("closing failed"));
        }
    };
    lezaras(Darab);
    benchdb::KliensKesz(Nyers);
    for (int i = 0; i < Darab; ++i) {
        QElapsedTimer t;
        t.start();
        lezaras(i);
        std::printf("%.4f %.4f\n", Ms(t), Ms(zar));
    }
    return benchdb::KliensVege(conn);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchdb::Futtatas("bench_szallitolezaras", [&] {
        if (const std::optional<bool> nyers = benchdb::KliensOldal(argc, argv, 2))
            return Kliens(*nyers, atoi(argv[2]), atoi(argv[3]));
        const int darab = benchdb::Meret(argc, argv, 30, 1);
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, AdatbazisNev);
        conn.ExecSQL(QStringLiteral(
                         "insert into partner (code, company) values (1, 'Vevő Kft.');"
                         "insert into taska (szam, taskaszam, cim, partner, ceg) select 1 + i, 'B/' || (1 + i), 'Naptár',"
                         " 1, 1 from generate_series(0, %1 - 1) i;"
                         "insert into szallit (kod, taskaszam, tipus, pld, ceg, ki, me, memo) select 1 + i, 1 + i / %2,"
                         " 1, 1000000000, 'Vevő Kft.', 'KI', 'db', 'Hátsó kapu' from generate_series(0, %1 * %2 - 1) i;"
                         "insert into palettak (kod, diszpokod, alap, sor, koteg) select 1 + i, 1 + (i / %3) * %2 + i %"
                         " %3, 1, 1, 100 from generate_series(0, %1 * %3 - 1) i")
                         .arg(Kliensek)
                         .arg(Sorok)
                         .arg(Raklapok));
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        Globalis(&conn);
        // The note whose lines the bare clients write again.
        if (!Szerkeszto(0)->SzallitoLezaras(false))
            throw Exception(QStringLiteral("closing failed"));

        auto turn = [&] {
            // Each turn starts from tables without the dead rows of the
            // last one: an autovacuum that starts in one round and not in
            // another made turns swing.
            conn.ExecSQL(QStringLiteral("vacuum analyze szallit, palettak, szallito, szallital, autolog,"
                                        " szallitoszam_szamlalo"));
            std::vector<TRatio> r;
            benchdb::KliensKorok(
                r, "closing", "number lock held",
                [&](bool Nyers, int n) { return benchdb::KliensArgumentumok(Nyers, n, {QString::number(darab)}); }, 3,
                {}, 7);
            // The editor's build apart: its 50 lines and 40 pallets against
            // the bare reads of the same instructions and pallets, the best
            // of three of each.
            std::unique_ptr<TUjSzallitForm> f;
            r.push_back(BestOf(3, [&] {
                QElapsedTimer t;
                t.start();
                f = Szerkeszto(0);
                const double epites = Ms(t);
                t.restart();
                conn.QueryValue(QStringLiteral("select count(*) from (select s.*, t.* from szallit s join taska t on"
                                               " t.szam = s.taskaszam where s.kod between $1 and $2) x"),
                                {ElsoDiszpo(0), ElsoDiszpo(0) + Sorok - 1});
                conn.QueryValue(
                    QStringLiteral("select count(*) from (select * from palettak where kod between $1 and $2) x"),
                    {ElsoRaklap(0), ElsoRaklap(0) + Raklapok - 1});
                // Shown: a build of some 300 ms against reads of 1 ms has no
                // target, and its ratio swings with every pause of the machine.
                return std::vector<TRatio>{
                    {"the editor's build of 50 lines and 40 pallets", epites, Ms(t), "ms", false}};
            })[0]);
            // The statements of one closing against the bare transaction's.
            int utasitas = 0;
            SetStatementHook(&conn, [&](const QString&) { ++utasitas; });
            f->SzallitoLezaras(false);
            SetStatementHook(&conn, nullptr);
            r.push_back({"statements of a closing", double(utasitas), 10, "", false});
            return r;
        };
        const TSettled s = Settle(turn, 6);
        PrintSettled(s, "closing", "bare");
        SetGlobalPgConnection(nullptr);
        return 0;
    });
}
