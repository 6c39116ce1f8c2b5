/*
 * Sends a saved invoice's EDIFACT message to one of two providers and keeps the outcome in the
 * table edifeladva. EDISzamlaFeladas drives it: it picks the provider from the options, asks
 * before a doubtful resend, has ediinvoic generate the message and then takes one of two routes.
 * For EDITEL the message is wrapped by EDISoapBoritek and posted by EDIEditelKuldes; for EDINET it
 * becomes an ISO 8859-2 file in a configured directory. Both routes fill a TEDIResponseObject,
 * which EDIFeladasNaplozas writes to the invoice's row. The result stored there is read back at
 * the next sending, so its exact wording matters to both ends. The small helpers at the top match
 * XML names by namespace URI, because the prefixes in an answer are the sender's choice.
 */
#include "invoicing/output/ediszamlafeladas.h"

#include "communication/mail/mailsecret.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixalapopciotabla.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "invoicing/data/tervixszamladata.h"
#include "invoicing/output/ediinvoic.h"
#include "platform/core/exceptions.h"
#include "platform/core/outtext.h"
#include "platform/core/xmlload.h"
#include "platform/net/httpclient.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QVariant>

#include <pugixml.hpp>

#include <iconv.h>

#include <sstream>
#include <vector>

namespace ediszamlafeladas {

namespace {

// Used both for writing the request envelope and for recognising the answer's Envelope and Body.
const char* const Soap12Nevter = "http://www.w3.org/2003/05/soap-envelope";

TTervixOpcioTabla* O() { return GlobalOpcioTabla(); }

// The same value goes into the request and is compared with the answer, so changing the option
// alters what is sent and what is recognised in the reply.
QString NsKuldes()
{
    return O()->ReadOption(QStringLiteral("EDI.Editel.ns"),
                           QStringLiteral("http://www.editel.hu/ws/communication/sendinterchange/2018/09/"));
}
// Namespace of the login, payload, totals and error elements. Like NsKuldes it serves writing and
// matching alike, and the password mask in EDIEditelKuldes finds its element through it.
QString NsExite()
{
    return O()->ReadOption(QStringLiteral("EDI.Editel.ns1"),
                           QStringLiteral("http://www.editel.hu/ws/communication/exite/2018/09/"));
}
QString Vegpont()
{
    return O()->ReadOption(QStringLiteral("EDI.Editel.url"), QStringLiteral("https://www.editel.hu/ws/communication/2/"));
}

// The stored login values, plain: protected ones are decrypted.
QString Titok(const char* Kulcs)
{
    return MailSecret::UnprotectSecret(O()->ReadOption(QString::fromLatin1(Kulcs), QString()), QString::fromLatin1(Kulcs));
}

QByteArray U8(const QString& s) { return s.toUtf8(); }

// The namespace URI of an element's prefix, looked up on it and its ancestors.
QString Nevter(pugi::xml_node n)
{
    const QString nev = QString::fromUtf8(n.name());
    const int p = int(nev.indexOf(QLatin1Char(':')));
    // An element without a prefix takes the default namespace, so "ns1:login" looks for
    // "xmlns:ns1" and "login" for "xmlns".
    const QByteArray attr = p < 0 ? QByteArray("xmlns") : "xmlns:" + U8(nev.left(p));
    // Going from the element outwards makes the nearest declaration win, as XML scoping requires
    // when a prefix is declared again further in.
    for (pugi::xml_node a = n; a; a = a.parent())
        if (pugi::xml_attribute x = a.attribute(attr.constData()))
            return QString::fromUtf8(x.value());
    // An undeclared prefix gives an empty string, which then fails the comparison with a real
    // namespace URI.
    return QString();
}

QString Helyi(pugi::xml_node n)
{
    const QString nev = QString::fromUtf8(n.name());
    // Without a colon indexOf gives -1, so mid(0) returns the whole name; "ns1:login" gives
    // mid(4), "login".
    return nev.mid(nev.indexOf(QLatin1Char(':')) + 1);
}

// The elements below Gyoker of that namespace and local name, in document order.
std::vector<pugi::xml_node> Mind(pugi::xml_node Gyoker, const QString& Ns, const char* Nev)
{
    std::vector<pugi::xml_node> l;
    // traverse() calls for_each for the nodes below Gyoker, depth first, and not for Gyoker
    // itself. Text, comment and CDATA nodes are skipped by the type test.
    struct TBejaro : pugi::xml_tree_walker {
        std::vector<pugi::xml_node>* L;
        QString Ns;
        const char* Nev;
        bool for_each(pugi::xml_node& n) override
        {
            if (n.type() == pugi::node_element && Helyi(n) == QLatin1String(Nev) && Nevter(n) == Ns)
                L->push_back(n);
            // Returning false would end the whole walk, so matches nested deeper or further on
            // would be lost.
            return true;
        }
    } b;
    b.L = &l;
    b.Ns = Ns;
    b.Nev = Nev;
    Gyoker.traverse(b);
    return l;
}

// The first match in document order, or a null node. Callers may pass the null node straight to
// Szoveg, which then yields an empty string.
pugi::xml_node Keres(pugi::xml_node Gyoker, const QString& Ns, const char* Nev)
{
    const std::vector<pugi::xml_node> l = Mind(Gyoker, Ns, Nev);
    return l.empty() ? pugi::xml_node() : l.front();
}

// The attribute's prefix stands for that namespace on the element.
bool AttributumNevter(pugi::xml_node n, pugi::xml_attribute a, const QString& Ns, const char* Nev)
{
    const QString nev = QString::fromUtf8(a.name());
    const int p = int(nev.indexOf(QLatin1Char(':')));
    if (p < 0 || nev.mid(p + 1) != QLatin1String(Nev))
        return false;
    const QByteArray x = "xmlns:" + nev.left(p).toUtf8();
    // The nearest declaration decides, even when its URI is the wrong one; an outer declaration of
    // the same prefix is not consulted after it.
    for (pugi::xml_node e = n; e; e = e.parent())
        if (pugi::xml_attribute d = e.attribute(x.constData()))
            return QString::fromUtf8(d.value()) == Ns;
    return false;
}

QString Szoveg(pugi::xml_node n) { return QString::fromUtf8(n.text().get()); }

// The text in ISO 8859-2; a character it lacks becomes a full stop (never
// "?", the release character).
QByteArray Latin2(const QString& s)
{
    QByteArray r;
    iconv_t cd = iconv_open("ISO-8859-2", "UTF-8");
    // Converting one character at a time confines a failure to that character: "ő€" becomes the
    // byte F5 followed by a full stop, instead of the conversion stopping at the euro sign.
    for (QChar c : s) {
        QByteArray be = QString(c).toUtf8();
        char out[8];
        char* in = be.data();
        size_t inLeft = size_t(be.size()), outLeft = sizeof out;
        char* o = out;
        if (cd != iconv_t(-1) && iconv(cd, &in, &inLeft, &o, &outLeft) != size_t(-1) && inLeft == 0)
            r.append(out, qsizetype(sizeof out - outLeft));
        else
            r.append('.');
    }
    if (cd != iconv_t(-1))
        iconv_close(cd);
    return r;
}

}  // namespace

// Builds the request as a DOM, so that escaping of the login values is left to pugixml. The result
// contains the plain password; it is meant for posting, and EDIEditelKuldes masks its own copy for
// storage.
QByteArray EDISoapBoritek(const QString& Uzenet)
{
    pugi::xml_document d;
    pugi::xml_node env = d.append_child("soap:Envelope");
    env.append_attribute("xmlns:soap") = Soap12Nevter;
    // The temporary QByteArray lives to the end of the statement and pugixml copies the text, so
    // the pointer from constData() does not outlast its buffer.
    env.append_attribute("xmlns:ns") = U8(NsKuldes()).constData();
    env.append_attribute("xmlns:ns1") = U8(NsExite()).constData();
    pugi::xml_node sr = env.append_child("soap:Header").append_child("ns:sessionRequest");
    // In SOAP this obliges the receiver to process the header or answer with a fault, so the login
    // cannot be silently ignored.
    sr.append_attribute("soap:mustUnderstand") = "true";
    pugi::xml_node login = sr.append_child("ns1:login");
    // Every value through the platform's text rule: what XML cannot carry becomes a blank.
    login.append_child("ns1:user").text().set(U8(OutText(Titok("EDI.Editel.login"))).constData());
    login.append_child("ns1:password").text().set(U8(OutText(Titok("EDI.Editel.pass"))).constData());
    pugi::xml_node ir = env.append_child("soap:Body")
                            .append_child("ns:sendInterchange")
                            .append_child("ns:interchangesRequest")
                            .append_child("ns:interchangeRequest");
    ir.append_attribute("ns1:payloadDataFormat") = "EDI";
    pugi::xml_node payload = ir.append_child("ns1:payload");
    payload.append_attribute("ns1:transformationType") = "";
    // CDATA carries the message without entity escapes, so the apostrophes ending the segments and
    // any ampersand in the data stay as they are.
    payload.append_child(pugi::node_cdata).set_value(U8(OutText(Uzenet, true)).constData());
    // From interchangeRequest two steps up lead to sendInterchange, so the count becomes the
    // sibling after interchangesRequest. It is fixed at 1 because a single message is put in, and
    // the check of the answer expects the same number.
    ir.parent().parent().append_child("ns:numberOfInterchanges").text().set("1");
    std::ostringstream s;
    // Raw format adds no indentation or line breaks. The XML declaration is left out; the encoding
    // is stated in the Content-Type header of the request.
    d.save(s, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return QByteArray::fromStdString(s.str());
}

// Posts the envelope and fills Valasz from the answer. The return value tells only whether the
// server answered with HTTP 200: a REJECTED result also returns true, and the caller must look at
// resp_Result for the provider's verdict. On false oHiba holds the status, the result and the
// stored answer text.
bool EDIEditelKuldes(const QString& Url, const QByteArray& Boritek, QString& oHiba, TEDIResponseObject& Valasz)
{
    int statusz = 0;
    QString statuszSzoveg;
    QByteArray valasz;
    bool siker = false;
    try {
        TNetPolicy policy;
        policy.ConnectTimeoutMs = 15000;
        policy.ReceiveIdleTimeoutMs = O()->ReadInt(QStringLiteral("EDI.Editel.timeout"), 60000);
        // A ceiling of 4 * 1024 * 1024 = 4194304 bytes for the answer.
        policy.MaxAnswerBytes = 4LL * 1024 * 1024;
        THttpClient c(policy);
        c.Settings.CaFile = O()->ReadOption(QStringLiteral("EDI.Editel.cafile"), QString());
        THttpRequest r;
        r.Method = "POST";
        r.Url = Url;
        r.Body = Boritek;
        r.ContentType = "application/soap+xml; charset=utf-8";
        const THttpResponse h = c.Execute(r);
        // Status 0 stands for a request that did not end with Ok(), and -11, set in the handler
        // below, for an exception. Neither can be mistaken for the 200 and 500 tested next.
        statusz = h.Ok() ? h.StatusCode : 0;
        statuszSzoveg = h.Ok() ? h.StatusText : h.ErrorText;
        if (statusz == 200) {
            valasz = h.Body;
            siker = true;
        } else if (statusz == 500) {
            // The body of a 500 is kept because it may hold the provider's processingError. For
            // other failing codes, 404 for instance, the body is dropped and the status text is
            // stored instead.
            valasz = h.Body;
            statuszSzoveg = QStringLiteral("Ismeretlen hiba");
        }
    } catch (const std::exception& e) {
        statusz = -11;
        statuszSzoveg = ExceptionMessage(e);
    }
    // The stored request never holds the password.
    pugi::xml_document keres;
    QByteArray maszkolt = Boritek;
    if (keres.load_buffer(Boritek.constData(), size_t(Boritek.size()))) {
        // The mask is put into a freshly parsed copy after the request has gone out, so the posted
        // bytes are untouched.
        if (pugi::xml_node p = Keres(keres, NsExite(), "password"))
            p.text().set("********");
        std::ostringstream s;
        keres.save(s, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
        maszkolt = QByteArray::fromStdString(s.str());
    }
    Valasz.requ_Editext = QString::fromUtf8(maszkolt);
    // Stored with every sending: an excerpt of the answer and its full length.
    Valasz.resp_Editext = valasz.isEmpty() ? statuszSzoveg : TNetPolicy().Excerpt(valasz);
    Valasz.resp_Result = QStringLiteral("HIBA!");
    pugi::xml_document d;
    // The answer is read only from the Body of a SOAP 1.2 envelope.
    pugi::xml_node torzs;
    if (!valasz.isEmpty() && TryLoadOutsideXml(d, valasz)) {
        const pugi::xml_node env = d.document_element();
        const QString ns = QString::fromLatin1(Soap12Nevter);
        // An HTML page or a SOAP 1.1 envelope fails this test and leaves torzs null. With HTTP 200
        // that leads to "HIBA NINCS RESPONSEXML", not to an acceptance.
        if (Helyi(env) == QLatin1String("Envelope") && Nevter(env) == ns)
            for (pugi::xml_node c = env.first_child(); c && !torzs; c = c.next_sibling())
                if (c.type() == pugi::node_element && Helyi(c) == QLatin1String("Body") && Nevter(c) == ns)
                    torzs = c;
    }
    const bool xml = bool(torzs);
    const QString hibaSzoveg = xml ? Szoveg(Keres(torzs, NsExite(), "processingError"))
                               : valasz.isEmpty() ? QString()
                                                  : QStringLiteral("A válasz nem SOAP 1.2 boríték.");
    Valasz.resp_ERROR_TEXT = hibaSzoveg;
    if (siker) {
        // The search starts from the Body, so a sessionResponse element placed in the envelope's
        // Header does not count.
        const pugi::xml_node sr = xml ? Keres(torzs, NsKuldes(), "sessionResponse") : pugi::xml_node();
        if (sr) {
            bool elfogadva = false;
            for (pugi::xml_node t : Mind(sr, NsExite(), "totals"))
                for (pugi::xml_attribute a : t.attributes())
                    if (AttributumNevter(t, a, NsExite(), "type") && QString::fromUtf8(a.value()) == QLatin1String("ACCEPTED"))
                        elfogadva = true;
            // Acceptance needs two things: a totals element whose type is ACCEPTED, and "1" as the
            // first totalNo, matching the single interchange sent. ACCEPTED with a totalNo of 0,
            // or with none, is therefore recorded as REJECTED.
            Valasz.resp_Result = elfogadva && Szoveg(Keres(sr, NsExite(), "totalNo")).trimmed() == QLatin1String("1")
                                     ? QStringLiteral("ACCEPTED")
                                     : QStringLiteral("REJECTED");
            Valasz.resp_Trans_ID = Szoveg(Keres(torzs, NsExite(), "eXiteInterchangeID"));
        } else {
            Valasz.resp_Result = QStringLiteral("HIBA NINCS RESPONSEXML");
        }
    } else {
        Valasz.resp_Result = QStringLiteral("HIBA KÜLDÉSKOR VÁLASSZAL");
        // resp_Editext is included so that the caller can look for the provider's error codes in
        // this text.
        oHiba = QStringLiteral("kod: ") + QString::number(statusz) + QStringLiteral(" - ") + Valasz.resp_Result +
                QLatin1Char('\n') + Valasz.resp_Editext;
    }
    // The status code stands in front even when there is no error text: a plain success gives
    // "kod: 200 - ", a 500 gives "kod: 500 - " and the processingError text.
    Valasz.resp_ERROR_TEXT = QStringLiteral("kod: ") + QString::number(statusz) + QStringLiteral(" - ") + hibaSzoveg;
    return siker;
}

// Writes the outcome of one sending to the invoice's row in edifeladva, relying on szamfo_kod
// being unique there. Request, answer and history texts grow with each sending, separated by line
// feeds, while the result, transaction id, error text and status show the latest one. An Exception
// is logged and turned into false with oHiba set, so that a database failure does not hide from
// the caller that the sending itself is over.
bool EDIFeladasNaplozas(int SzamfoKod, const QString& Szolgaltato, const TEDIResponseObject& Valasz, QString& oHiba,
                        bool Sikertelen)
{
    try {
        QString eredmeny = Valasz.resp_Result;
        // A failed sending loses its own resp_Result here and is stored under a common value.
        // EDISzamlaFeladas compares the stored result with this exact spelling to warn before a
        // resend.
        if (Sikertelen)
            eredmeny = Szolgaltato == QLatin1String("EDINET") ? QStringLiteral("ACCEPTED")
                                                             : QStringLiteral("FOGADO VAGY NET HIBA");
        const QString feladva = Valasz.resp_Result == QLatin1String("ACCEPTED") ? QStringLiteral("Feladva")
                                                                                : QStringLiteral("Hiba!");
        const QString most = QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd. HH:mm:ss"));
        // One history line. A request that got no answer at all reads "Hiba! - FOGADO VAGY NET
        // HIBA ( kod: 0 - ) -> " and the time; the blank after the bracket follows the empty
        // transaction id.
        const QString tortenet = feladva + QStringLiteral(" - ") + eredmeny + QStringLiteral(" (") + Valasz.resp_Trans_ID +
                                 QLatin1Char(' ') + Valasz.resp_ERROR_TEXT + QStringLiteral(") -> ") + most;
        // One statement: the first sending makes the row, a later one adds to it.
        TervixQuery::ExecSQLParams(
            QStringLiteral(
                "insert into edifeladva (szamfo_kod, feladasdatum, requ_editext, resp_editext, resp_resulthist,"
                " resp_result, resp_trans_id, resp_error_text, resp_feladva)"
                " values (:kod, localtimestamp, :most || chr(10) || :requ, :most || chr(10) || :resp, :hist, :eredmeny,"
                " :trans, :hiba, :feladva)"
                " on conflict (szamfo_kod) do update set feladasdatum = excluded.feladasdatum,"
                " requ_editext = edifeladva.requ_editext || chr(10) || excluded.requ_editext,"
                " resp_editext = edifeladva.resp_editext || chr(10) || excluded.resp_editext,"
                " resp_resulthist = edifeladva.resp_resulthist || chr(10) || excluded.resp_resulthist,"
                " resp_result = excluded.resp_result, resp_trans_id = excluded.resp_trans_id,"
                " resp_error_text = excluded.resp_error_text, resp_feladva = excluded.resp_feladva"),
            {QStringLiteral("kod"), QStringLiteral("most"), QStringLiteral("requ"), QStringLiteral("resp"),
             QStringLiteral("hist"), QStringLiteral("eredmeny"), QStringLiteral("trans"), QStringLiteral("hiba"),
             QStringLiteral("feladva")},
            {SzamfoKod, most, Valasz.requ_Editext, Valasz.resp_Editext, tortenet, eredmeny, Valasz.resp_Trans_ID,
             Valasz.resp_ERROR_TEXT, feladva});
        return true;
    } catch (const Exception& e) {
        oHiba = e.Message();
        TervixNaplo::NaplozHiba(QStringLiteral("EDI feladás DB naplózás nem sikerült. A hibaüzenet: ") + e.Message());
        return false;
    }
}

// Saves the interchange under a new name in Konyvtar and returns the path. Only the digits of the
// invoice number enter the name, which keeps slashes and other separators out of it: "AB-12/345"
// gives "EdinetSzamla_12345_" and the time. A number without digits gives 0.
QString EdinetFajlMentes(const QString& Konyvtar, const QString& Szamlaszam, const QString& Interchange)
{
    QString szamjegyek;
    for (QChar c : Szamlaszam)
        if (c.isDigit())
            szamjegyek += c;
    if (szamjegyek.isEmpty())
        szamjegyek = QStringLiteral("0");
    const QString alap = QDir(Konyvtar).filePath(QStringLiteral("EdinetSzamla_") + szamjegyek + QLatin1Char('_') +
                                                 QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")));
    const QByteArray tartalom = Latin2(Interchange);
    // The first try has no suffix; when the name is taken, "_1", "_2" and so on are tried.
    for (int i = 0;; ++i) {
        const QString ut = alap + (i ? QLatin1Char('_') + QString::number(i) : QString()) + QStringLiteral(".dat");
        QFile f(ut);
        // NewOnly: an earlier invoice's file of the same second stays.
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // A short write or a failed flush removes the file, so that a truncated invoice is not
            // left in the directory for pickup.
            if (f.write(tartalom) != tartalom.size() || !f.flush()) {
                f.remove();
                throw EInOutError(QStringLiteral("A fájl nem írható: ") + ut);
            }
            return ut;
        }
        // If the file does not exist after the failed open, the cause is not a name clash but,
        // say, a missing directory, and another suffix would not help. With clashes the loop gives
        // up after i = 1000, that is 1001 names.
        if (!f.exists() || i > 999)
            throw EInOutError(QStringLiteral("A fájl nem hozható létre: ") + ut + QStringLiteral(" (") + f.errorString() +
                              QLatin1Char(')'));
    }
}

// Runs one sending from the options to the stored result, reporting to the user and the log on the
// way. With Kuld false it still generates and checks the message, and for EDITEL builds the
// envelope, but stops before anything is posted, saved to a file or written to edifeladva.
void EDISzamlaFeladas(int SzamfoKod, bool Kuld)
{
    using namespace frmTervixMsgDialog;
    TervixNaplo::Naploz(QStringLiteral("EDI számla feladás fő ág. Paraméterek: \nSzámla kód: ") + QString::number(SzamfoKod));
    try {
        // Defaults to true: until the option is switched off, the message is generated as a test.
        const bool teszt = O()->ReadBool(QStringLiteral("EDI.Editel.DEMO"), true);
        QString szolgaltato;
        if (O()->ReadBool(QStringLiteral("EDI.Editel.Feladas"), false))
            szolgaltato = QStringLiteral("EDITEL");
        // Tested second, so EDINET wins when both providers are switched on.
        if (O()->ReadBool(QStringLiteral("EDI.EdiNET.Feladas"), false))
            szolgaltato = QStringLiteral("EDINET");
        const QString konyvtar = O()->ReadOption(QStringLiteral("EDI.Edinet.path"), QString());
        // Checked before the generation, which may ask the user to pick data; without a directory
        // that work would be wasted.
        if (szolgaltato == QLatin1String("EDINET") && konyvtar.isEmpty()) {
            const QString u = QStringLiteral("Nincs megadva az EDINET Feladás könyvtár a számla beállításokban!");
            TervixNaplo::NaplozHiba(u);
            TervixErrorMessage(u);
            return;
        }
        if (szolgaltato.isEmpty()) {
            const QString u = QStringLiteral("Az EDI feladás nincs beállítva a számla beállítása ablakban!");
            TervixNaplo::Naploz(u);
            TervixShowMessage(u);
            return;
        }
        QVariant utolso;
        TervixQuery::GetSQLValue(QStringLiteral("select resp_result from edifeladva where szamfo_kod = :kod"),
                                 {QStringLiteral("kod")}, {SzamfoKod}, QString(), utolso);
        const QString u = utolso.toString();
        // Stays empty, and nothing is asked, after a REJECTED result or when no result is stored.
        // A question is due when the provider has the invoice or may have it, since sending again
        // could deliver it twice.
        QString kerdes;
        if (u == QLatin1String("ACCEPTED"))
            kerdes = QStringLiteral("Korábban sikeresen elküldött számla! Elküldi újra?");
        else if (u == QLatin1String("FOGADO VAGY NET HIBA") || u == QLatin1String("HIBA NINCS RESPONSEXML") ||
                 u == QLatin1String("HIBA KÜLDÉSKOR"))
            kerdes = QStringLiteral("A számla előző feladásának eredménye ismeretlen, a szolgáltató átvehette! "
                                    "Elküldi újra?");
        if (!kerdes.isEmpty()) {
            const bool igen = TervixQuestion(kerdes, -1, nullptr, false, 48);
            TervixNaplo::Naploz(kerdes + (igen ? QStringLiteral(" --> Yes") : QStringLiteral(" --> No")));
            if (!igen) {
                TervixNaplo::Naploz(QStringLiteral("EDI számla feladás fő ág vége."));
                return;
            }
        }
        TervixNaplo::Naploz(QStringLiteral("EDI Számla XML generálás."));
        const ediinvoic::TEDIEredmeny g = ediinvoic::Szamla_EDI_Generalas(teszt, QString(), SzamfoKod, szolgaltato);
        // Gaps end the run here with the list shown to the user. No row is written, so an earlier
        // result in edifeladva stays as it was.
        if (!g.Hibalista.isEmpty()) {
            TervixErrorMessage(QStringLiteral("EDI feladás hiba!\nA felsorolt hibák javítsa után, a számlát fel kell "
                                              "adni újra az Események fülön!\n") +
                               g.Hibalista);
            return;
        }
        // Both routes take this terminated form; g.EDI itself has its segments separated by line
        // feeds and not yet ended.
        const QString interchange = ediinvoic::Lezart(g.EDI);
        TEDIResponseObject v;
        QString hiba;
        if (szolgaltato == QLatin1String("EDITEL")) {
            TervixNaplo::Naploz(QStringLiteral("EDI feladás EDITEL-el."));
            const QByteArray boritek = EDISoapBoritek(interchange);
            if (!Kuld)
                return;
            bool siker = false;
            // An exception leaving EDIEditelKuldes keeps siker false and so goes on to the failure
            // branch below. The attempt is then still recorded, and the next sending will ask
            // first.
            try {
                siker = EDIEditelKuldes(Vegpont(), boritek, hiba, v);
            } catch (const std::exception& e) {
                TervixErrorMessage(QStringLiteral("Ismeretlen hiba történt. A hibaüzenet: \n") + ExceptionMessage(e));
                v.resp_Result = QStringLiteral("HIBA KÜLDÉSKOR");
                hiba = ExceptionMessage(e);
            }
            TervixNaplo::Naploz(QStringLiteral("Eredmény sikeres: ") + (siker ? QStringLiteral("igen") : QStringLiteral("nem")));
            // This means HTTP 200, so a rejected invoice comes here too; it gets the second
            // message text and is stored as REJECTED.
            if (siker) {
                const QString t = v.resp_Result + QStringLiteral(" , ") + v.resp_Trans_ID + QStringLiteral(" , ") +
                                  v.resp_ERROR_TEXT;
                TervixNaplo::Naploz(QStringLiteral("Tr. azo: ") + t);
                TervixErrorMessage(v.resp_Result == QLatin1String("ACCEPTED")
                                       ? QStringLiteral("Az EDI rendszere átvette a számlát feldolgozásra a következő "
                                                        "tranzakció azonosítóval: \n") + t
                                       : QStringLiteral("Az EDI rendszere átvette a számlát, de HIBÁT jelzett!: \n") + t);
                QString nh;
                // The invoice has already gone out at this point, so a failure to store the result
                // is reported separately and not as a failed sending.
                if (!EDIFeladasNaplozas(SzamfoKod, szolgaltato, v, nh, false)) {
                    TervixNaplo::Naploz(QStringLiteral("Hiba az EDI feladás eredményének rögzítésekor! Hiba:") + nh);
                    TervixErrorMessage(QStringLiteral("Hiba az EDI feladás eredményének rögzítésekor!\nA hiba a "
                                                      "következő:\n") + nh);
                }
            } else {
                QString nh;
                // The true argument makes the stored result "FOGADO VAGY NET HIBA", whichever
                // failure it was; the details remain in the error and answer texts.
                EDIFeladasNaplozas(SzamfoKod, szolgaltato, v, nh, true);
                TervixNaplo::Naploz(QStringLiteral("Lehetséges Internet kapcsolati hiba!: ") + hiba);
                // The code can be found here because hiba contains the stored excerpt of the
                // server's answer. It distinguishes wrong login data from a connection problem.
                if (hiba.contains(QLatin1String("INVALID_SECURITY_USER")))
                    hiba = QStringLiteral("Érvénytelen bejelentkezési adatok!\nAz EDI bejelentkezési adatok nem "
                                          "felelnek meg.Részletek:\n") + hiba;
                TervixErrorMessage(QStringLiteral("Az EDI szerverre történő beküldés során hibába ütköztünk. \n"
                                                  "Lehetséges Internet kapcsolati hiba!\nKérem, hogy ismételje meg a "
                                                  "feladást később!\nA hiba a következő:\n") + hiba);
            }
        } else {
            TervixNaplo::Naploz(QStringLiteral("EDI feladás EDINET-el."));
            if (!Kuld)
                return;
            v.resp_Result = QStringLiteral("ACCEPTED");
            v.requ_Editext = interchange;
            v.resp_Trans_ID = QStringLiteral(" Fájl mentve");
            // Must come before the row is written: if saving throws, neither the ACCEPTED result
            // nor the success message below is reached. For this provider, acceptance means that
            // the file was written.
            EdinetFajlMentes(konyvtar, g.Szamlaszam, interchange);
            QString nh;
            EDIFeladasNaplozas(SzamfoKod, szolgaltato, v, nh, false);
            TervixShowMessage(QStringLiteral("Az EDInet rendszerének át lett adva a számla!"));
            TervixNaplo::Naploz(QStringLiteral("Eredmény sikeres: igen"));
        }
        TervixNaplo::Naploz(QStringLiteral("EDI számla feladás fő ág vége."));
    } catch (const EAbort&) {
        // An abort goes on to the caller without a log entry or a message, unlike the errors
        // handled below.
        throw;
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("EDI feladási hiba: ") + e.Message());
        TervixShowMessage(QStringLiteral("Ismeretlen hiba történt. A hibaüzenet: \n") + e.Message());
    }
}

}  // namespace ediszamlafeladas
