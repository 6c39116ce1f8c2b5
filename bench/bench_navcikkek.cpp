// The NAV item master's answer of 10 000 items: parsing the ReadMultiple
// envelope into the registered records and storing them into navcikk as
// the import does (one transaction, the rows in one statement of arrays),
// against COPY of the same rows into the emptied table, in the same
// process, a turn keeping each side's best of three runs. Prints both
// times, their ratio, the statements of a download and the peak memory the
// import's side added.
//
// Creates the database bench_navcikkek from schema/business (see benchdb.h).
//
//   bench_navcikkek [items]
#include "bench/benchdb.h"
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "interfaces/navision/navcikkek.h"
#include "interfaces/navision/navregisztraciok.h"
#include "interfaces/soap/soapregistry.h"
#include "framework/tervixnaplo.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>

namespace {

QByteArray Szam(int i) { return "P-" + QByteArray::number(100000 + i); }
QByteArray Leiras(int i) { return "Ofszet nyomópapír " + QByteArray::number(60 + i % 90) + "g 70x100 matt"; }
QByteArray Ar(int i) { return QByteArray::number(10 + i % 977) + ".2575"; }

QByteArray Valasz(int n)
{
    QByteArray b = "<Soap:Envelope xmlns:Soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><Soap:Body>"
                   "<ReadMultiple_Result xmlns=\"urn:microsoft-dynamics-schemas/page/ws_item\"><ReadMultiple_Result>";
    for (int i = 0; i < n; ++i)
        b += "<WS_Item><Key>32;GwAAAAJ7/1AALQAxADAAMAAwADAA" + QByteArray::number(i) + "10;12345678910;</Key><No>" + Szam(i)
             + "</No><No_2>ALT-" + QByteArray::number(i) + "</No_2><Description>" + Leiras(i)
             + "</Description><Base_Unit_of_Measure>IV</Base_Unit_of_Measure><Inventory_Posting_Group>PAPIR"
               "</Inventory_Posting_Group><Unit_Cost>"
             + Ar(i) + "</Unit_Cost><Last_Direct_Cost>" + Ar(i + 1) + "</Last_Direct_Cost><Tariff_No>4810</Tariff_No>"
             "<Length>1000</Length><Width>700</Width><Thickness>0.11</Thickness><Weight>130</Weight>"
             "<Item_Tracking_Code>ADAG</Item_Tracking_Code></WS_Item>";
    return b + "</ReadMultiple_Result></ReadMultiple_Result></Soap:Body></Soap:Envelope>";
}

double Import(const QByteArray& valasz)
{
    QElapsedTimer t;
    t.start();
    TSoapAnswer a;
    a.Doc = std::make_unique<pugi::xml_document>();
    if (!a.Doc->load_buffer(valasz.constData(), size_t(valasz.size())))
        throw Exception(QStringLiteral("a válasz nem XML"));
    a.Body = soapxml::Child(a.Doc->document_element(), "Body");
    const QList<TSoapRecord> cikkek =
        soapregistry::ReadResponse(navregisztraciok::Page(QStringLiteral("WS_Item")), QStringLiteral("ReadMultiple"), a)
            .List(QStringLiteral("ReadMultiple_Result"));
    int darab = 0;
    QString leiras;
    NavCikkek::CikktorzsTarolas(cikkek, true, darab, leiras, {});
    return double(t.nsecsElapsed()) / 1e6;
}

double Copy(TPgConnection& conn, int n)
{
    QByteArray sorok;
    for (int i = 0; i < n; ++i)
        sorok += Szam(i) + "\tALT-" + QByteArray::number(i) + '\t' + Leiras(i) + "\tIV\tPAPIR\t1000\t700\t0.11\t130\t"
                 + Ar(i) + '\t' + Ar(i + 1) + "\t4810\tADAG\t1\tY\n";
    QElapsedTimer t;
    t.start();
    benchdb::CopyBe(conn,
                    "copy navcikk (No, No2, Description, BaseUnitofMeasure, InventoryPostingGroup, Length, Width, "
                    "Thickness, Weight, UnitCost, LastDirectCost, TariffNo, ItemTrackingCode, x_ins_user, x_active) "
                    "from stdin",
                    sorok);
    return double(t.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return benchdb::Futtatas("bench_navcikkek", [&] {
        const int n = argc > 1 ? std::max(100, std::atoi(argv[1])) : 10000;
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_navcikkek"));
        SetGlobalPgConnection(&conn);
        TervixNaplo::NaploBeallitasok().NaploUtvonal = QDir::tempPath() + QStringLiteral("/bench_navcikkek_naplo");
        const QByteArray valasz = Valasz(n);
        std::printf("bench_navcikkek: %d items, answer %.1f MB\n", n, double(valasz.size()) / 1e6);
        long csucs = 0;
        quint64 utasitasok = 0;
        auto turn = [&] {
            conn.ExecSQL(QStringLiteral("truncate navcikk"));
            const long elotte = benchdb::CsucsMemoriaKb();
            const quint64 eleje = conn.RoundTrips();
            const double a = Import(valasz);
            utasitasok = conn.RoundTrips() - eleje;
            csucs = std::max(csucs, benchdb::CsucsMemoriaKb() - elotte);
            conn.ExecSQL(QStringLiteral("truncate navcikk"));
            const double b = Copy(conn, n);
            return std::vector<TRatio>{{"parse and store / COPY", a, b, "ms"}};
        };
        // A single import is what the rest of the machine makes of it (other
        // processes on the bench's cores, the shared disk's flush at commit):
        // a turn keeps each side's best of three runs, the sides taking turns.
        PrintSettled(Settle([&] { return BestOf(3, turn); }, 6), "parse and store", "COPY");
        std::printf("peak memory added by the first parse and store: %ld KiB\n", csucs);
        std::printf("statements per download: %llu (COPY: 1)\n", static_cast<unsigned long long>(utasitasok));
        SetGlobalPgConnection(nullptr);
    });
}
