/*
 * Sends XML documents to the portal by HTTP POST and turns the answers into fields and records.
 * Most calls append their own name to url and go through kuld, which logs the request and the
 * outcome around SzovegKuld; hivas, used by addpartner, calls SzovegKuld directly and leaves no
 * entry in the application log. SzovegKuld keeps the outcome in hibakod, hibauzi, valasz and
 * valaszxml, and the callers that want values flatten valaszxml into "path=value" lines and pick
 * from them. As one object is shared through GetNWSCObject, each sending overwrites the outcome of
 * the one before, so it must be read first.
 */
#include "portal/nwsc.h"

#include "base/kxcrypttools.h"
#include "base/kxsystools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/core/xmlload.h"
#include "platform/net/httpclient.h"
#include "portal/qw_altalanos_ifacev1.h"
#include "ui/kxxmltools.h"
#include "portal/portalrovid.h"

#include <QTime>

#include <functional>
#include <memory>
#include <pugixml.hpp>

namespace {

using PortalRovid::Elem;
using PortalRovid::LB;

// Holds the shared object inside a function, so it is made on first use. After NWSCFinalizacio has
// emptied it, pointers handed out earlier are dead and the next GetNWSCObject makes a new object.
std::unique_ptr<TnWSCObject>& MegosztottWSC()
{
    static std::unique_ptr<TnWSCObject> o;
    return o;
}

std::unique_ptr<TXMLDocument> UjDok(const QString& Kodolas, const QString& Gyoker)
{
    std::unique_ptr<TXMLDocument> d(kxxmltools::CreateXMLDocument(nullptr, Kodolas, Gyoker));
    // No layout blanks are written between the elements.
    d->AutoIndent = false;
    return d;
}

// Whether a text is blank as QString::trimmed() finds it; decoded only when
// it holds other than ASCII blanks.
bool Ures(const char* Szoveg)
{
    // The ASCII blanks are the space and the codes from tab to carriage return; the first other
    // ASCII character settles the answer.
    for (const char* p = Szoveg; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 0x80)
            return QString::fromUtf8(Szoveg).trimmed().isEmpty();
        if (c != ' ' && (c < '\t' || c > '\r'))
            return false;
    }
    return true;
}

// The lines of the children of n, depth first: an element holding only text
// gives "path=text", any other is walked. The document is read as loaded,
// its layout blanks kept: the text of an element holds its first text
// child, and of blank texts only (split by a comment) the last, as once
// the layout blanks are dropped. Ut holds the path of n in UTF-8; each line
// is decoded once, whole. Melyseg is the depth of n (the root is 1): the
// walk reaches every element and refuses one deeper than the outside XML
// loader takes, in place of the loader's own walk.
void Lapit(pugi::xml_node n, QByteArray& Ut, QStringList& Sorok, int Melyseg)
{
    // Ut is one buffer shared by the whole walk. Each child appends its name and the buffer is cut
    // back to this length afterwards, so <a><b>1</b><c><d>2</d></c></a> gives "b=1" and "c.d=2".
    const qsizetype hossz = Ut.size();
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        // Checked before going down, so the limit also bounds the recursion.
        if (Melyseg + 1 > OutsideXmlMaxDepth)
            throw EXmlRefused(xmlload::DepthText(OutsideXmlMaxDepth));
        pugi::xml_node elso = c.first_child(), utolso;
        // An element without children counts as not text and is walked; nothing is found in it, so
        // <x/> gives no line.
        bool szoveg = bool(elso), tobb = false;
        for (pugi::xml_node g = elso; g && szoveg; g = g.next_sibling()) {
            const pugi::xml_node_type t = g.type();
            szoveg = t == pugi::node_pcdata || t == pugi::node_cdata;
            tobb = tobb || g != elso;
            utolso = g;
        }
        // The path is empty under the document element, so its children start without a dot.
        if (hossz > 0)
            Ut += '.';
        Ut += c.name();
        if (szoveg) {
            pugi::xml_node ertek = elso;
            if (tobb) {
                bool ures = true;
                for (pugi::xml_node g = elso; g && ures; g = g.next_sibling())
                    ures = g.type() == pugi::node_pcdata && Ures(g.value());
                if (ures)
                    ertek = utolso;
            }
            Ut += '=';
            Ut += ertek.value();
            Sorok << QString::fromUtf8(Ut);
        } else {
            Lapit(c, Ut, Sorok, Melyseg + 1);
        }
        Ut.truncate(hossz);
    }
}

// The portal takes a date and a note, so the time of day goes in front of the note: 14:30 with
// "CD" gives "14:30 CD". Midnight counts as no time given and leaves the note as it is.
QString MegjegyzesIdovel(TDateTime d, const QString& Megj)
{
    const QTime t = DateTimeToQTime(d);
    if (t == QTime(0, 0))
        return Megj;
    return t.toString(QStringLiteral("HH:mm")) + u' ' + Megj;
}

QString Kodolt(const QString& s)
{
    // A text that cannot be scrambled is logged as empty, so trouble with the log does not stop
    // the sending.
    try {
        return kxcrypttools::ScrambleStringEx(QWNaploSzoveg(s));
    } catch (const Exception&) {
        return QString();
    }
}

}  // namespace

namespace nwsc {

QStringList XMLLapitas(const QString& aXML)
{
    // The text is parsed in place; the walk below checks the depth.
    QByteArray szoveg = aXML.toUtf8();
    // The tree points into szoveg, which therefore has to stay alive and unchanged until the walk
    // is over.
    pugi::xml_document d;
    LoadOutsideXmlInPlace(d, szoveg, pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata,
                          pugi::encoding_utf8, 0);
    QStringList sorok;
    QByteArray ut;
    const pugi::xml_node gyoker = d.document_element();
    if (gyoker)
        Lapit(gyoker, ut, sorok, 1);
    return sorok;
}

}  // namespace nwsc

TnWSCObject* GetNWSCObject()
{
    if (!MegosztottWSC())
        MegosztottWSC() = std::make_unique<TnWSCObject>();
    return MegosztottWSC().get();
}

void NWSCFinalizacio() { MegosztottWSC().reset(); }

// Nothing is put between the base address and "zss", so the base must bring its own closing slash.
QString NWSCURL(TQWURLTipus aTipus) { return qw_urltipusok::QWAlapCim(aTipus) + QStringLiteral("zss"); }

QString NWSCAlapURL() { return NWSCURL(qw_urltipusok::GetQWURLTipus()); }

TnWSCObject::TnWSCObject(QObject* aOwner) : QObject(aOwner) {}

bool TnWSCObject::hivas(TXMLDocument* aXML, QList<TElem>& aElemek)
{
    // The answer is searched only after a successful sending; otherwise the fields of SzovegKuld
    // stand and aElemek is left unchanged.
    return SzovegKuld(kxxmltools::SaveXMLDocumentToBytes(aXML)) && [&] {
        try {
            const QStringList sorok = nwsc::XMLLapitas(valaszxml);
            for (TElem& e : aElemek) {
                e.ertek = QStringLiteral("Nem található");
                for (const QString& s : sorok) {
                    // The first "=" ends the path, so a value may hold further ones: "a.b=x=1"
                    // gives "x=1".
                    const qsizetype eq = s.indexOf(u'=');
                    // valt may match anywhere in the path, and the last matching line wins: for
                    // "id", the lines "a.id=5" and "b.id=7" give 7.
                    if (s.left(eq).contains(e.valt))
                        e.ertek = s.mid(eq + 1);
                }
            }
            return true;
        } catch (const Exception& e) {
            hibakod = -11;
            hibauzi = e.Message();
            return false;
        }
    }();
}

// Posts the bytes and fills the outcome fields. hibakod ends as the HTTP status once an answer has
// come, -1 when none came or the address was refused, -11 when the answer's XML could not be
// processed, and minus the status minus 1000 when it holds no document. The fields are cleared
// first, so a failed call does not show the answer of an earlier one.
bool TnWSCObject::SzovegKuld(const QByteArray& aKeres)
{
    FKuldesi_Naplo.clear();
    hibauzi.clear();
    hibakod = -1;
    valasz.clear();
    valaszxml.clear();
    try {
        THttpClient http(qw_urltipusok::QWPolicy());
        qw_urltipusok::QWHttpBeallitasok(http.Settings);
        if (!url.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
            throw Exception(QStringLiteral("A portál címe csak https:// kezdetű lehet: %1").arg(url));
        // Decoded for the log only; the request itself goes out as the bytes received, in the
        // encoding they were written in.
        const QString keres = kxxmltools::DecodeXMLBytes(aKeres);
        FKuldesi_Naplo += QStringLiteral("\rXML csomag: \r") + QString(80, u'=') + LB + QWNaploSzoveg(keres) + LB
                          + QString(80, u'=') + LB;
        THttpRequest req;
        req.Method = "POST";
        req.Url = url;
        req.Body = aKeres;
        req.ContentType = "text/xml";
        const THttpResponse r = http.Execute(req);
        if (!r.Ok()) {
            hibakod = -1;
            hibauzi = r.ErrorText;
            return false;
        }
        // Only an answer that opens with an XML declaration is decoded as XML; any other is read
        // as UTF-8.
        const bool xml = r.Body.trimmed().startsWith("<?xml");
        const QString szoveg = xml ? kxxmltools::DecodeXMLBytes(r.Body) : QString::fromUtf8(r.Body);
        FKuldesi_Naplo += QStringLiteral("\rEredmény Text: \r") + QString(80, u'-') + LB
                          + QWNaploSzoveg(http.Policy.Excerpt(szoveg)) + LB
                          + QString(80, u'-') + LB;
        // Set before the status is judged, so that after a 404, for instance, the caller finds the
        // code, its text and the whole body in valasz.
        hibakod = r.StatusCode;
        hibauzi = r.StatusText;
        valasz = szoveg;
        // A 500 is read on, because its body may carry the RespCode and RespText that explain the
        // failure.
        if (r.StatusCode != 200 && r.StatusCode != 500)
            return false;
        try {
            pugi::xml_document d;
            try {
                // The text has been decoded already, so it is handed over as UTF-8 whatever
                // encoding its declaration names.
                LoadOutsideXml(d, szoveg.toUtf8(), pugi::parse_default, pugi::encoding_utf8);
            } catch (const EXmlRefused&) {
                // A refused document must not pass for an empty one, so it is thrown on to the
                // outer handlers.
                throw;
            } catch (const Exception&) {
                d.reset();   // no document: told below
            }
            if (!d.document_element()) {
                // A 200 without a document gives -1200 and a 500 gives -1500, so the status can
                // still be told from the code.
                hibakod = -r.StatusCode - 1000;
                hibauzi = QStringLiteral("A válasz XML üres! A hibaüzenet: ") + r.StatusText;
                return false;
            }
            // Filled only when there is a document, so a non-empty valaszxml has been parsed once.
            valaszxml = szoveg;
            QString uzenet;
            for (const QString& s : nwsc::XMLLapitas(szoveg)) {
                const qsizetype eq = s.indexOf(u'=');
                const QString ut = s.left(eq), ertek = s.mid(eq + 1);
                if (ut.contains(QStringLiteral("RespCode"))) {
                    valaszkod = StrToInt(ertek);
                    uzenet += u'\r' + ertek;
                }
                if (ut.contains(QStringLiteral("RespText"))) {
                    // From here valasz holds the RespText instead of the whole body.
                    valasz = ertek;
                    uzenet += u'\r' + ertek;
                }
            }
            if (r.StatusCode == 500) {
                // The parts keep the order of the answer, each after a carriage return: RespCode
                // 12 and RespText "Hiba" give "\r12\rHiba".
                hibauzi = uzenet.isEmpty() ? QStringLiteral("Ismeretlen hiba") : uzenet;
                return false;
            }
            // A 200 counts as success whatever RespCode it holds; a caller that cares has to look
            // at valaszkod.
            return true;
        } catch (const Exception& e) {
            hibakod = -11;
            hibauzi = e.Message();
            return false;
        }
    } catch (const std::exception& e) {
        hibakod = -1;
        hibauzi = ExceptionMessage(e);
        return false;
    }
}

bool TnWSCObject::kuld(TXMLDocument* kxml)
{
    QByteArray keres;
    try {
        // A document that cannot be written out fails here, before anything is logged or sent.
        keres = kxxmltools::SaveXMLDocumentToBytes(kxml);
    } catch (const Exception& e) {
        hibakod = -1;
        hibauzi = e.Message();
        return false;
    }
    // Logged before the sending, so the request is on record even if the call does not come back.
    TervixNaplo::Naploz(QStringLiteral("A küldemény:\r") + Kodolt(kxxmltools::DecodeXMLBytes(keres))
                        + QStringLiteral("\r\r") + QString(20, u'-') + u'\r');
    const bool ok = SzovegKuld(keres);
    TervixNaplo::Naploz(QStringLiteral("Sikeres: ") + (ok ? QStringLiteral("Igen") : QStringLiteral("Nem")));
    TervixNaplo::Naploz(QStringLiteral("Az eredmény:\r") + Kodolt(valaszxml) + QStringLiteral("\r\r")
                        + QString(20, u'-') + u'\r');
    return ok;
}

bool TnWSCObject::NevvelKuld(const QString& aNev, TXMLDocument* pxml)
{
    // The name is appended to url, so the caller must set url to the service address before each
    // call; a second call without that would go to ".../addlevel/addlevel".
    url += aNev;
    return kuld(pxml);
}

bool TnWSCObject::addlevel(TXMLDocument* pxml) { return NevvelKuld(QStringLiteral("/addlevel"), pxml); }
bool TnWSCObject::_getrendeles(TXMLDocument* pxml) { return NevvelKuld(QStringLiteral("/getrendeles"), pxml); }
bool TnWSCObject::setkerdes(TXMLDocument* pxml) { return NevvelKuld(QStringLiteral("/setkerdes"), pxml); }
bool TnWSCObject::editrendeles(TXMLDocument* pxml) { return NevvelKuld(QStringLiteral("/editrendeles"), pxml); }
bool TnWSCObject::updatetaskaallapot(TXMLDocument* pxml)
{
    return NevvelKuld(QStringLiteral("/updatetaskaallapot"), pxml);
}
bool TnWSCObject::settermekdij(TXMLDocument* pxml)
{
    // The code is part of the path: with Nyomda.kod 7 the call goes to "/settermekdij/7".
    return NevvelKuld(QStringLiteral("/settermekdij/") + QString::number(TervixCommonTools::Nyomda.kod), pxml);
}

// Posts to url as it stands, with no name appended. When hivas fails id keeps its value; when the
// answer has no usable number id becomes 0 and hibakod -11.
bool TnWSCObject::addpartner(TXMLDocument* pxml, int& id)
{
    QList<TElem> e{{QStringLiteral("id"), QString()}};
    if (!hivas(pxml, e))
        return false;
    bool ok = false;
    id = e[0].ertek.toInt(&ok);
    if (!ok) {
        hibakod = -11;
        hibauzi = QStringLiteral("'%1' nem érvényes egész szám").arg(e[0].ertek);
        return false;
    }
    return true;
}

bool TnWSCObject::dellevel(int aKod)
{
    try {
        // Sets the whole address itself, so unlike its neighbours it does not depend on what url
        // held. A failure to find the address is reported through the fields like any other.
        url = NWSCAlapURL() + QStringLiteral("/dellevel");
    } catch (const Exception& e) {
        hibakod = -1;
        hibauzi = e.Message();
        return false;
    }
    auto d = UjDok(QStringLiteral("iso-8859-2"), QStringLiteral("dellevel"));
    pugi::xml_node l = d->DocumentElement().append_child("level");
    Elem(l, "nyomda", QString::number(TervixCommonTools::Nyomda.kod));
    Elem(l, "kod", QString::number(aKod));
    return kuld(d.get());
}

bool TnWSCObject::_getfileinfo(int nyomda, QList<TFileinfo>& vissza, bool csak_az_uj)
{
    // Emptied before the sending, so the list is empty after a failure.
    vissza.clear();
    url += QStringLiteral("/getfileinfo");
    auto d = UjDok(QStringLiteral("windows-1250"), QStringLiteral("getfileinfo"));
    Elem(d->DocumentElement(), "nyomda", QString::number(nyomda));
    // The portal is asked the opposite question, whether all files are wanted, so the flag is
    // turned round.
    Elem(d->DocumentElement(), "mind", csak_az_uj ? QStringLiteral("false") : QStringLiteral("true"));
    if (!kuld(d.get()))
        return false;
    for (const QString& s : nwsc::XMLLapitas(valaszxml)) {
        const qsizetype eq = s.indexOf(u'=');
        const QString ut = s.left(eq), v = s.mid(eq + 1);
        // The list is flat, so this element marks the start of a new record. It must come first
        // within each file, or the values before it would go to the previous one.
        if (ut == u"fajl.nyomda") {
            vissza.append(TFileinfo());
            vissza.last().nyomda = StrToInt(v);
            continue;
        }
        // Skips lines that come before the first record or belong to no file.
        if (vissza.isEmpty() || !ut.startsWith(QStringLiteral("fajl.")))
            continue;
        TFileinfo& f = vissza.last();
        // Cuts off "fajl.", which is 5 characters. A name not listed below is ignored, so new
        // elements in the answer do no harm.
        const QString m = ut.mid(5);
        if (m == u"megrendeles") f.megrendeles = StrToInt(v);
        else if (m == u"taska") f.taska = v;
        else if (m == u"fajlmeret") f.fajlmeret = StrToInt64(v);
        else if (m == u"fajlnev") f.fajlnev = v;
        else if (m == u"checksum") f.checksum = v;
        else if (m == u"kod") f.kod = StrToInt(v);
        else if (m == u"url") f.url = v;
        else if (m == u"megjegyzes") f.megjegyzes = v;
        else if (m == u"leiras") f.leiras = v;
        else if (m == u"preflightallapot") f.preflightallapot = v;
        else if (m == u"preflightallapotkod") f.preflightallapotkod = StrToInt(v);
        else if (m == u"preflightreport") f.preflightreport = v;
    }
    return true;
}

bool TnWSCObject::_setfiledownloaded(int nyomda, int kod, const QString& ellenorzo)
{
    url += QStringLiteral("/setfiledownloaded");
    auto d = UjDok(QStringLiteral("windows-1250"), QStringLiteral("filedownloaded"));
    pugi::xml_node f = d->DocumentElement().append_child("fajl");
    Elem(f, "nyomda", QString::number(nyomda));
    Elem(f, "kod", QString::number(kod));
    Elem(f, "checksum", ellenorzo);
    return kuld(d.get());
}

bool TnWSCObject::_updatetaska(int nyomda, int kod, const QString& /*taskaszam: not sent*/, int partner,
                               const QString& megnevezes, int allapot, bool webre, int cimzettkod,
                               const QString& cimzett, const QString& po, TDateTime anyagle,
                               const QString& anyaglemegj, TDateTime hatarido, const QString& hataridomegj)
{
    url += QStringLiteral("/updatetaska");
    auto d = UjDok(QString(), QStringLiteral("taskak"));
    pugi::xml_node t = d->DocumentElement().append_child("taska");
    Elem(t, "nyomda", QString::number(nyomda));
    Elem(t, "kod", QString::number(kod));
    Elem(t, "partner", QString::number(partner));
    Elem(t, "megnevezes", megnevezes);
    Elem(t, "allapot", QString::number(allapot));
    // The portal stores the reverse of webre: a job shown on the web is sent as "False".
    Elem(t, "hidden", webre ? QStringLiteral("False") : QStringLiteral("True"));
    Elem(t, "cimzettkod", QString::number(cimzettkod));
    Elem(t, "cimzett", cimzett);
    Elem(t, "po", po);
    pugi::xml_node a = t.append_child("anyagleadas");
    Elem(a, "datum", kxsystools::DateToISOStr(anyagle));
    // The date goes into datum and the time, if there is one, into the note; the deadline below is
    // split the same way.
    Elem(a, "megjegyzes", MegjegyzesIdovel(anyagle, anyaglemegj));
    pugi::xml_node h = t.append_child("hatarido");
    Elem(h, "datum", kxsystools::DateToISOStr(hatarido));
    Elem(h, "megjegyzes", MegjegyzesIdovel(hatarido, hataridomegj));
    return kuld(d.get());
}

QString TnWSCObject::Kuldesi_Naplo_Lekerese() const
{
    // Covers the last sending only, as SzovegKuld clears FKuldesi_Naplo each time. url is shown
    // with the name the call appended, and the whole text is returned scrambled.
    const QString s = QStringLiteral("URL: ") + url + LB + QStringLiteral("Hibakód: ") + QString::number(hibakod) + LB
                      + QStringLiteral("Válaszkód: ") + QString::number(valaszkod) + LB + QStringLiteral("Hibaüzenet: ")
                      + hibauzi + LB + LB + FKuldesi_Naplo + LB;
    return kxcrypttools::ScrambleStringEx(s);
}
