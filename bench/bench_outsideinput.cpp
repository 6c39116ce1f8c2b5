// The bounded readers of outside input against plain work on the same
// bytes in the same process: the outside-XML loader (its DOCTYPE and depth
// checks) on an ordinary portal answer against the bare parse of the same
// text, and the one-pass HTML-to-text on a 1.1 MB page of 100,000 nested
// blocks against a plain copy of the same characters. Turns repeat until
// two agree. No arguments, no database.
#include "bench/settle.h"
#include "platform/core/htmltext.h"
#include "platform/core/xmlload.h"

#include <QElapsedTimer>
#include <QString>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// Milliseconds per call of f, over at least 200 ms.
template <class F>
double MsPerCall(F&& f) { return ::MsPerCall(f, 200); }

// A list answer of the portal: 2,000 items of a dozen fields.
QByteArray PortalAnswer()
{
    QByteArray s = "<?xml version=\"1.0\" encoding=\"utf-8\"?><package><response><code>250</code>"
                   "<message>Rendben</message></response><items>";
    for (int i = 0; i < 2000; ++i) {
        s += "<item><id>" + QByteArray::number(100000 + i) + "</id><name>Szórólap A5 " + QByteArray::number(i)
             + "</name><quantity>5000</quantity><paper>Ofszet 90 g</paper><colors>4+4</colors>"
               "<finish>hajtás</finish><price>123456.50</price><currency>HUF</currency>"
               "<deadline>2026-12-30T10:00:00</deadline><state>új</state><partner>Alfa Kft.</partner>"
               "<note>Kérjük a szállítást reggel.</note></item>";
    }
    return s + "</items></package>";
}

}  // namespace

int main()
{
    const QByteArray answer = PortalAnswer();
    QString page;
    page.reserve(1200000);
    for (int i = 0; i < 100000; ++i)
        page += QStringLiteral("<div>");
    page += QStringLiteral("Validációs hiba");
    for (int i = 0; i < 100000; ++i)
        page += QStringLiteral("</div>");

    const TSettled s = Settle([&] {
        std::vector<TRatio> r;
        r.push_back({"outside-XML loader / bare parse (portal list answer)", MsPerCall([&] {
                         pugi::xml_document d;
                         LoadOutsideXml(d, answer);
                         benchmark::DoNotOptimize(d.first_child());
                     }),
                     MsPerCall([&] {
                         pugi::xml_document d;
                         benchmark::DoNotOptimize(d.load_buffer(answer.constData(), size_t(answer.size())));
                     }),
                     "ms"});
        r.push_back({"HTML-to-text / plain copy (1.1 MB nested page)",
                     MsPerCall([&] { benchmark::DoNotOptimize(HtmlToPlainText(page)); }), MsPerCall([&] {
                         QString copy(page.constData(), page.size());
                         benchmark::DoNotOptimize(copy.data());
                     }),
                     "ms"});
        return r;
    });
    PrintSettled(s, "bounded", "plain");
    return 0;
}
