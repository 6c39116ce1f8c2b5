// Reading a sales-order answer whose one HEADERS item has N distinct
// children (a generic record): parsing the bytes and reading them into the
// registered records, against a plain walk over every element of the same
// bytes (parse, then each element's name and text as strings), in the same
// process. Prints both times and their ratio at 5 000 and 80 000 children;
// the ratio stays about the same when the read grows linearly.
//
//   bench_soapgeneric [small] [large]
#include "bench/settle.h"
#include "interfaces/soap/sapregisztraciok.h"
#include "interfaces/soap/soapregistry.h"
#include "platform/core/exceptions.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>

namespace {

QByteArray Valasz(int n)
{
    QByteArray b = "<soap-env:Envelope xmlns:soap-env=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap-env:Body>"
                   "<n0:ZSD_GET_SALES_ORDResponse xmlns:n0=\"urn:sap-com:document:sap:rfc:functions\">"
                   "<ES_SALES_ORD_DATA><HEADERS><item>";
    for (int i = 0; i < n; ++i) {
        const QByteArray nev = "ZZ_" + QByteArray::number(i);
        b += "<" + nev + ">" + QByteArray::number(i % 1000) + "</" + nev + ">";
    }
    return b + "</item></HEADERS></ES_SALES_ORD_DATA></n0:ZSD_GET_SALES_ORDResponse></soap-env:Body></soap-env:Envelope>";
}

double Olvasas(const QByteArray& bytes, int n)
{
    QElapsedTimer t;
    t.start();
    TSoapAnswer a;
    a.Doc = std::make_unique<pugi::xml_document>();
    if (!a.Doc->load_buffer(bytes.constData(), size_t(bytes.size())))
        throw Exception(QStringLiteral("a válasz nem XML"));
    a.Body = soapxml::Child(a.Doc->document_element(), "Body");
    const TSoapRecord r =
        soapregistry::ReadResponse(sapregisztraciok::ZSD_GET_SO_SERV(), QStringLiteral("ZSD_GET_SALES_ORD"), a);
    // Reached in place, as a caller walking the answer does.
    const TSoapField* adat = r.Find(QStringLiteral("ES_SALES_ORD_DATA"));
    const TSoapField* fej = adat && !adat->Records.empty() ? adat->Records.front().Find(QStringLiteral("HEADERS")) : nullptr;
    if (!fej || fej->Records.size() != 1 || !fej->Records.front().Find(QStringLiteral("ZZ_%1").arg(n - 1)))
        throw Exception(QStringLiteral("a rekord nem teljes"));
    return double(t.nsecsElapsed()) / 1e6;
}

double Bejaras(const QByteArray& bytes, int n)
{
    QElapsedTimer t;
    t.start();
    pugi::xml_document d;
    if (!d.load_buffer(bytes.constData(), size_t(bytes.size())))
        throw Exception(QStringLiteral("a válasz nem XML"));
    struct TWalker : pugi::xml_tree_walker {
        qsizetype Elemek = 0, Hossz = 0;
        bool for_each(pugi::xml_node& node) override
        {
            if (node.type() == pugi::node_element) {
                const QString nev = QString::fromUtf8(node.name());
                const QString szoveg = QString::fromUtf8(node.text().get());
                ++Elemek;
                Hossz += nev.size() + szoveg.size();
            }
            return true;
        }
    } w;
    d.traverse(w);
    if (w.Elemek < n)
        throw Exception(QStringLiteral("kevés elem"));
    return double(t.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        const int kicsi = argc > 1 ? std::max(100, std::atoi(argv[1])) : 5000;
        const int nagy = argc > 2 ? std::max(kicsi, std::atoi(argv[2])) : 80000;
        const QByteArray a = Valasz(kicsi), b = Valasz(nagy);
        std::printf("bench_soapgeneric: %d children (%.0f KB), %d children (%.0f KB)\n", kicsi, double(a.size()) / 1e3,
                    nagy, double(b.size()) / 1e3);
        const std::string na = std::to_string(kicsi) + " children", nb = std::to_string(nagy) + " children";
        auto turn = [&] {
            return std::vector<TRatio>{{na, Olvasas(a, kicsi), Bejaras(a, kicsi), "ms"},
                                       {nb, Olvasas(b, nagy), Bejaras(b, nagy), "ms"}};
        };
        const TSettled s = Settle(turn, 12);
        PrintSettled(s, "registry read", "plain walk");
        std::printf("ratio at %d / ratio at %d: %.3f\n", nagy, kicsi, s.Ratio(1) / s.Ratio(0));
    } catch (const Exception& e) {
        std::fprintf(stderr, "bench_soapgeneric: %s\n", e.Message().toUtf8().constData());
        return 1;
    }
    return 0;
}
