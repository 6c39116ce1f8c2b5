/*
 * Builds XML requests for the portal's web service, posts them over HTTP and turns the answers
 * into records, id lists and error codes. An operation runs inside Muvelet: Torles(true) wipes the
 * previous call, SubURL_Elokeszitese composes the URL tail, the body lands in FXMLString, and
 * EgyszeruKuldes or XML_Kuldes_Ex sends it. XML_Kuldes does the transport and the logging, and
 * QWValaszElemzes then judges the code inside the answer. Downloads go through Lista, Tetel and
 * Szinkronizalva, which take the list name and, for Tetel, a reader callback. Request, answer,
 * error and log live in fields that the next call overwrites, so an object serves one call at a
 * time and its results must be read before the next one.
 */
#include "portal/qw_altalanos_ifacev1.h"

#include "base/kxcrypttools.h"
#include "base/kxsystools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/codepage.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/net/credmask.h"
#include "platform/net/httpclient.h"
#include "ui/kxxmltools.h"
#include "portal/portalrovid.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

#include <memory>

namespace {

using PortalRovid::Elem;
using PortalRovid::LB;

// Pure ASCII, so the bytes UresXML makes from it agree with the windows-1250 declaration.
const QString CUresCsomag = QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?><package></package>");
// A Base64 run longer than this is cut to its head in a log.
constexpr int CBase64NaploHatar = 1024;
// A run of 2000 characters is over the limit of 1024, so the log keeps its first 64 followed by
// "... (+1936 karakter)".
constexpr int CBase64NaploFej = 64;

// The portal's spelling of a boolean, with a capital first letter; LemezAllapot_Adat_Lekerese
// compares against exactly "True" when it reads one back.
QString Igaz(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// Used for date-only elements and for the invitation hash, so a change of this format would change
// the hashes as well.
QString IsoDatum(TDateTime d) { return kxsystools::DateToISOStr(d); }

QString LepesIdo() { return DateTimeToStr(Now()); }

QString Szoveg(pugi::xml_node Node) { return kxxmltools::NodeText(Node); }

// The Kell readers are for nodes an answer has to contain. An Exception raised in one leaves the
// reader before its record is handed over, and the caller turns it into an error code. Optional
// nodes are looked up with FindXMLNode instead.
pugi::xml_node KellNode(pugi::xml_node Node, const QString& Nev) { return kxxmltools::GetRequiredXMLNode(Node, Nev, {}); }
QString KellSz(pugi::xml_node Node, const QString& Nev) { return Szoveg(KellNode(Node, Nev)); }
int KellInt(pugi::xml_node Node, const QString& Nev) { return StrToInt(KellSz(Node, Nev)); }

// A text that the converter flags as holding no date becomes 0, so a record's date field reads 0
// rather than a leftover value.
TDateTime XmlIdo(const QString& s)
{
    bool nincs = false;
    const TDateTime d = kxsystools::XMLStrToDateTime(s, nincs);
    return nincs ? 0 : d;
}

// Parses with a decimal point whatever the user's locale is: "12.5" gives 12.5, while "12,5"
// throws. Empty text throws too, so both callers test for it first and give it their own meaning.
double PontosSzam(const QString& s)
{
    bool ok = false;
    const double d = s.trimmed().toDouble(&ok);
    // "nan" and "inf" parse too.
    if (!ok || !std::isfinite(d))
        throw Exception(QStringLiteral("'%1' nem érvényes szám").arg(s));
    return d;
}

}  // namespace

// Masks and shortens a text for the log. The order matters: known secrets are replaced as whole
// strings first and the Base64 runs are cut last, because a secret split by the cut at 64
// characters would no longer match.
QString QWNaploSzoveg(const QString& aSzoveg, const QStringList& aTitkok)
{
    QString s = aSzoveg;
    // An empty entry has to be skipped: replacing an empty string would insert the stars around
    // each character of the text.
    for (const QString& t : aTitkok)
        if (!t.isEmpty())
            s.replace(t, QStringLiteral("***"));
    // Catches an auth parameter by its name, even when its value is not in the secret list. The
    // value ends at an ampersand, blank, quote or angle bracket: "auth=abc&first=5" becomes
    // "auth=***&first=5".
    static const QRegularExpression auth(QStringLiteral("(\\bauth=)[^&\\s\"'<]*"),
                                         QRegularExpression::CaseInsensitiveOption);
    s.replace(auth, QStringLiteral("\\1***"));
    // The SMS gateway key of the company settings.
    static const QRegularExpression seeme(QStringLiteral("(<seeme>)[^<]*(</seeme>)"),
                                          QRegularExpression::CaseInsensitiveOption);
    s.replace(seeme, QStringLiteral("\\1***\\2"));
    s = MaskCredentials(s);
    // The minimum is the limit plus one, so a run of exactly 1024 characters stays whole and one
    // of 1025 is cut. Line breaks belong to the character class, so Base64 wrapped into lines
    // counts as one run.
    static const QRegularExpression b64(
        QStringLiteral("[A-Za-z0-9+/\\r\\n]{%1,}={0,2}").arg(CBase64NaploHatar + 1));
    QString ki;
    qsizetype eleje = 0;
    // Copies the text between two runs unchanged and adds each run's head with the count of what
    // was dropped. eleje is the end of the last run handled, so the tail after the loop is copied
    // from there; with no match the whole text goes through.
    for (auto it = b64.globalMatch(s); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ki += QStringView(s).mid(eleje, m.capturedStart() - eleje);
        ki += m.captured().left(CBase64NaploFej);
        ki += QStringLiteral("... (+%1 karakter)").arg(m.capturedLength() - CBase64NaploFej);
        eleje = m.capturedEnd();
    }
    ki += QStringView(s).mid(eleje);
    return ki;
}

TQWAltalanosIFace_V1_Object::TQWAltalanosIFace_V1_Object(QObject* aOwner) : QObject(aOwner) {}
TQWAltalanosIFace_V1_Object::~TQWAltalanosIFace_V1_Object() = default;

// Torles(false) sets the address type to testing, so the configured type has to be read after it.
// The object stays on the testing address if reading the setting throws.
void TQWAltalanosIFace_V1_Object::Altalanos_Inicializalas(TQWLogProc aLogProc)
{
    FLogProc = std::move(aLogProc);
    Torles(false);
    FQWURLTipus = qw_urltipusok::GetQWURLTipus();
}

// Clears what belongs to one request. With true the address type survives, which is how the
// operations call it between requests. It also empties FTitkok, so secrets may be registered only
// after it. The HTTP result and the sending log are left alone; XML_Kuldes resets those when it
// starts.
void TQWAltalanosIFace_V1_Object::Torles(bool ElesetNe)
{
    FUtolsoURL.clear();
    FXMLString.clear();
    FPlusURL.clear();
    if (!ElesetNe)
        FQWURLTipus = TQWURLTipus::tqwut_Testing;
    FQWValaszKod = -1;
    FQWValaszSzoveg.clear();
    FTitkok.clear();
    UresXML();
}

// The body of calls whose URL already says everything. XML_Kuldes parses FXMLString before
// sending, so even a call without data needs a well-formed document here.
void TQWAltalanosIFace_V1_Object::UresXML() { FXMLString = codepage::EncodeAnsi(CUresCsomag); }

// Composes FPlusURL as function, "/ws/", printer code, then the optional element code and
// subfunction. With "fajlok", mapped printer code 7, element 15 and "synced" the result is
// "fajlok/ws/7/15/synced?auth=...". A negative aElemKod or aFirstNElement leaves its part out; 0
// is a real value and is written.
void TQWAltalanosIFace_V1_Object::SubURL_Elokeszitese(int aNyomda_Kod, const QString& aFunkcioUt, int aElemKod,
                                                      const QString& aAlfunkcioNev, bool aHashVedelem,
                                                      const QStringList* aEgyebQueryStringParams, int aFirstNElement)
{
    QList<QPair<QString, QString>> param;
    // Sets a parameter by name without regard to case. A repeated name takes the later value but
    // keeps its first position and spelling, so a caller's own "first" or "auth" is overridden by
    // the values set below.
    const auto beallit = [&param](const QString& Nev, const QString& Ertek) {
        for (auto& p : param)
            if (p.first.compare(Nev, Qt::CaseInsensitive) == 0) {
                p.second = Ertek;
                return;
            }
        param.append({Nev, Ertek});
    };
    if (aEgyebQueryStringParams)
        for (const QString& sor : *aEgyebQueryStringParams) {
            // Only the first equals sign separates, so "a=b=c" gives the name "a" and the value
            // "b=c". A line without one becomes a parameter with an empty value.
            const qsizetype eq = sor.indexOf(u'=');
            beallit(eq < 0 ? sor : sor.left(eq), eq < 0 ? QString() : sor.mid(eq + 1));
        }
    if (aFirstNElement >= 0)
        beallit(QStringLiteral("first"), QString::number(aFirstNElement));
    // The mapped code goes into both the path and the auth value below; the two have to be built
    // from the same code.
    const QString kod = QString::number(qw_urltipusok::QWNyomdaKod(aNyomda_Kod));
    QString ut = aFunkcioUt + QStringLiteral("/ws/") + kod;
    if (aElemKod >= 0) {
        if (!ut.endsWith(u'/'))
            ut += u'/';
        ut += QString::number(aElemKod);
    }
    if (!aAlfunkcioNev.isEmpty()) {
        if (!ut.endsWith(u'/'))
            ut += u'/';
        ut += aAlfunkcioNev;
    }
    if (aHashVedelem) {
        // Registered as a secret as soon as it is made, so the value is already in FTitkok when
        // XML_Kuldes logs the full URL.
        const QString auth = qw_urltipusok::QWAuthErtek(kod);
        FTitkok << auth;
        beallit(QStringLiteral("auth"), auth);
    }
    // Values are percent-encoded from their ANSI bytes, not from UTF-8, in line with the
    // windows-1250 bodies. Names are written as they are, so they must need no escaping.
    QStringList q;
    for (const auto& p : param)
        q << p.first + u'=' + QString::fromLatin1(codepage::EncodeAnsi(p.second).toPercentEncoding());
    FPlusURL = ut + u'?' + q.join(u'&');
}

// The two parts are joined without a separator. FPlusURL starts with the function name, so the
// base address has to bring its own closing slash.
QString TQWAltalanosIFace_V1_Object::GetRealURL() const { return qw_urltipusok::QWAlapCim(FQWURLTipus) + FPlusURL; }

// Adds the two configured secrets to those of the current call. They are read from the settings at
// each use, so a changed setting is masked from the next log line on.
QString TQWAltalanosIFace_V1_Object::Maszkolt(const QString& aSzoveg) const
{
    QStringList titkok = FTitkok;
    const TQWBeallitasok& b = qw_urltipusok::QWBeallitasok();
    titkok << b.So << b.MeghivoKifejezes;
    return QWNaploSzoveg(aSzoveg, titkok);
}

// Masks a line once and adds it to two buffers: FFuggoNaplo holds what has not yet reached the
// log, FKuldesi_Naplo the whole story of the call. Text that may contain the URL or the body
// should go through here, since CsomagNaploKiirasa does no masking of its own.
void TQWAltalanosIFace_V1_Object::NaploSorHozzaadasa(const QString& aSor)
{
    const QString sor = LB + LepesIdo() + Maszkolt(aSor);
    FFuggoNaplo += sor;
    FKuldesi_Naplo += sor;
}

// Hands the pending log text to FLogProc. XML_Kuldes calls it before the request, after the answer
// and at the end, so the request is on record even if the sending never returns. Without a log
// procedure it does nothing, and the pending text stays until the next XML_Kuldes clears it.
void TQWAltalanosIFace_V1_Object::CsomagNaploKiirasa()
{
    if (!FLogProc)
        return;
    // The pending text is taken over and cleared first, so a throw further down cannot make the
    // next flush write the same lines again.
    QString t = FFuggoNaplo;
    FFuggoNaplo.clear();
    // Both conditions are needed: the testing address and a developer profile. A scrambling error
    // replaces this piece of the log with its message and lets the call go on.
    if (FQWURLTipus == TQWURLTipus::tqwut_Testing && TNyomdaProfil::Aktualis().Fejleszto()) {
        try {
            const QString vonal(20, u'_');
            t = vonal + LB + kxcrypttools::ScrambleStringEx(t) + LB + vonal + LB;
        } catch (const Exception& e) {
            t = QStringLiteral("Csomag napló kódolási hiba: ") + e.Message();
        }
    }
    // For a large request the text goes to a file of its own beside the current log and FLogProc
    // gets only a line with its name. The in-memory log is emptied as well; XML_Kuldes fills it at
    // the end with the list of these files.
    if (FNagyKuldes) {
        QString naplo = TervixNaplo::AktualisNaploFajlNev();
        if (naplo.isEmpty())
            naplo = TervixNaplo::NaploMappa() + QStringLiteral("tervix.log");
        const QFileInfo fi(naplo);
        const QString alap = fi.path() + u'/' + fi.completeBaseName() + u'_';
        QString nev;
        // The name is the log's base name plus day and time to the millisecond: "tervix.log" on
        // the 5th at 14:03:07.123 gives "tervix_05140307123.log". If that name is taken, the loop
        // retries until the clock has moved on.
        do
            nev = alap + QDateTime::currentDateTime().toString(QStringLiteral("ddHHmmsszzz")) + QStringLiteral(".log");
        while (QFile::exists(nev));
        // NewOnly makes the open fail if another process created the same name after the check
        // above. The throw lands in XML_Kuldes, which then reports -1; in the flush before the
        // request this also stops the sending.
        QFile f(nev);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(t.toUtf8()) < 0)
            throw Exception(QStringLiteral("A napló fájl nem írható: %1").arg(nev));
        f.close();
        FMellekFajlok << nev;
        t = QStringLiteral("+++ Túl nagy bejegyzés, ide naplóztuk: ") + nev;
        FKuldesi_Naplo.clear();
    }
    if (!t.isEmpty())
        FLogProc(t);
}

// Sends FXMLString to GetRealURL() and stores the outcome in fields instead of returning it.
// FHTTPHibaKod is the HTTP status when the exchange worked, -1 when the transport or a step around
// it failed, and -2 when a 200 answer could not be loaded as XML. The code inside the answer is
// not looked at here; XML_Kuldes_Ex does that.
void TQWAltalanosIFace_V1_Object::XML_Kuldes()
{
    std::unique_ptr<TXMLDocument> doc;
    try {
        // The results of the previous call are dropped before anything can throw, so a failure in
        // the preparation is not reported together with an older answer.
        FKuldesi_Naplo = LepesIdo() + QStringLiteral("> Előkészítés.");
        FFuggoNaplo.clear();
        FMellekFajlok.clear();
        FNagyKuldes = false;
        FEredmenyText.clear();
        FEredmenyXMLString.clear();
        FHTTPHibaUzenet.clear();
        FHTTPHibaKod = 0;

        THttpClient http(qw_urltipusok::QWPolicy());
        qw_urltipusok::QWHttpBeallitasok(http.Settings);
        // The proxy password joins the secrets before the first log line of the call is written.
        if (!http.Settings.Proxy.Password.isEmpty())
            FTitkok << http.Settings.Proxy.Password;
        const QString url = GetRealURL();
        FUtolsoURL = url;

        // Must be decided before the first flush, because CsomagNaploKiirasa chooses between the
        // log and a separate file by it. A body of exactly CQWNagyKeresMeret bytes still counts as
        // normal.
        const qsizetype meret = FXMLString.size();
        FNagyKuldes = meret > CQWNagyKeresMeret;
        NaploSorHozzaadasa(QStringLiteral("> Cél URL: ") + url + LB + QStringLiteral("Kérés méret: ")
                           + QString::number(meret) + LB + QStringLiteral(" - betöltés."));
        if (FLogProc)
            FLogProc(QStringLiteral("Kérés méret: ") + QString::number(meret));

        // The body is parsed and saved again instead of being posted as it stands, so a load error
        // ends the call in the catch below before anything goes out. Indenting is switched off so
        // that no white space is added to the content.
        doc = std::make_unique<TXMLDocument>();
        kxxmltools::LoadXMLDocumentFromBytes(doc.get(), FXMLString);
        doc->AutoIndent = false;
        const QByteArray torzs = kxxmltools::SaveXMLDocumentToBytes(doc.get());
        NaploSorHozzaadasa(QStringLiteral("> XML memóriába áttöltve."));
        NaploSorHozzaadasa(QStringLiteral("> XML csomag: \r") + QString(80, u'=') + LB
                           + kxxmltools::DecodeXMLBytes(torzs) + LB + QString(80, u'=') + LB);
        NaploSorHozzaadasa(QStringLiteral("> Küldés kezdete."));
        // This flush has to come before Execute: if the sending hangs or breaks off, the log
        // already shows what was about to go out.
        CsomagNaploKiirasa();

        THttpRequest req;
        req.Method = "POST";
        req.Url = url;
        req.Body = torzs;
        req.ContentType = "text/xml";
        const THttpResponse r = http.Execute(req);

        NaploSorHozzaadasa(QStringLiteral("> Küldés vége."));
        // Ok() only decides where the code and the message come from. Whether the status is good
        // enough for processing is settled by the comparison with 200 further down.
        if (r.Ok()) {
            FHTTPHibaKod = r.StatusCode;
            FHTTPHibaUzenet = r.StatusText;
        } else {
            FHTTPHibaKod = -1;
            FHTTPHibaUzenet = r.ErrorText;
        }
        // An answer without an XML declaration, such as a plain error text, is taken as UTF-8, so
        // HibaSzoveg_Generalasa can still show it.
        const bool xml = r.Body.trimmed().left(5).compare("<?xml", Qt::CaseInsensitive) == 0;
        FEredmenyText = xml ? kxxmltools::DecodeXMLBytes(r.Body) : QString::fromUtf8(r.Body);
        NaploSorHozzaadasa(QStringLiteral("> HTTP kód: ") + QString::number(FHTTPHibaKod) + QStringLiteral(" Üzenet: ")
                           + FHTTPHibaUzenet);
        NaploSorHozzaadasa(QStringLiteral("> Eredmény Text: \r") + QString(80, u'+') + LB
                           + http.Policy.Excerpt(FEredmenyText) + LB + QString(80, u'+') + LB);
        NaploSorHozzaadasa(QStringLiteral("> Naplózás."));
        CsomagNaploKiirasa();
        NaploSorHozzaadasa(QStringLiteral("> Elemzés."));

        // A 200 answer that is not XML skips this block: the code stays 200 but FEredmenyXMLString
        // stays empty. CreateXMLFromEredmeny then returns null and XML_Kuldes_Ex reports failure.
        if (FHTTPHibaKod == 200 && FEredmenyText.left(5).compare(QStringLiteral("<?XML"), Qt::CaseInsensitive) == 0) {
            try {
                if (FLogProc)
                    FLogProc(QStringLiteral("Eredmény méret: ") + QString::number(FEredmenyText.size()));
                NaploSorHozzaadasa(QStringLiteral("> ") + http.Policy.Excerpt(FEredmenyText) + LB
                                   + QStringLiteral(" - betöltés..."));
                TXMLDocument valasz;
                // Loaded from the raw bytes, not from the decoded text, and saved again as
                // windows-1250. Later readers of FEredmenyXMLString therefore meet one encoding
                // whatever the service sent.
                kxxmltools::LoadXMLDocumentFromBytes(&valasz, r.Body);
                valasz.Encoding = QStringLiteral("windows-1250");
                valasz.AutoIndent = false;
                FEredmenyXMLString = kxxmltools::SaveXMLDocumentToBytes(&valasz);
            } catch (const std::exception& e) {
                // Tells an answer that arrived but could not be loaded from a transport failure,
                // which is -1.
                FHTTPHibaKod = -2;
                FHTTPHibaUzenet = ExceptionMessage(e);
            }
        }
        NaploSorHozzaadasa(QStringLiteral("> Eredmény betöltve. Hibakód: ") + QString::number(FHTTPHibaKod));
        CsomagNaploKiirasa();
        // The flushes have emptied the in-memory log of a large call, so it now lists the side
        // files instead. Without a log procedure no files were written and the full text is still
        // in memory.
        if (FLogProc && FNagyKuldes) {
            FKuldesi_Naplo = QStringLiteral("Kapcsolódó nagyméretű napló fájlok: ");
            for (const QString& f : FMellekFajlok)
                FKuldesi_Naplo += LB + f;
        }
    } catch (const Exception& e) {
        FHTTPHibaKod = -1;
        FHTTPHibaUzenet = e.Message();
    } catch (const std::exception& e) {
        FHTTPHibaKod = -1;
        FHTTPHibaUzenet = QString::fromLocal8Bit(e.what());
    }
}

// Gives a new document that the caller must delete, or null when the last call did not end with
// 200 or brought no XML. The unique_ptr frees the document if loading throws.
TXMLDocument* TQWAltalanosIFace_V1_Object::CreateXMLFromEredmeny()
{
    if (FHTTPHibaKod != 200 || FEredmenyXMLString.isEmpty())
        return nullptr;
    auto doc = std::make_unique<TXMLDocument>();
    kxxmltools::LoadXMLDocumentFromBytes(doc.get(), FEredmenyXMLString);
    return doc.release();
}

// Returns false in two cases that differ in the error fields: a load error sets -33 with its
// message, while a missing answer leaves the code and message of XML_Kuldes as they were. XMLO is
// null in both.
bool TQWAltalanosIFace_V1_Object::CreateXMLFromEredmenyEx(TXMLDocument*& XMLO)
{
    XMLO = nullptr;
    try {
        XMLO = CreateXMLFromEredmeny();
    } catch (const Exception& e) {
        FHTTPHibaKod = -33;
        FHTTPHibaUzenet = QStringLiteral("Eredmény XML hiba: ") + e.Message();
        return false;
    }
    return XMLO != nullptr;
}

// Judges the service's own code in response/code, which is separate from the HTTP status. Codes
// 100 to 299 pass, and so do those the caller lists. A 404 therefore gives -11551 by default, but
// true with oValaszKod 404 when "404" is in the list; an unreadable answer gives -11122.
bool QWValaszElemzes(TXMLDocument* aXML, const QStringList& AcceptTheseCodes, int& oHibaKod, QString& oHibaSzoveg,
                     int& oValaszKod, QString& oValaszSzoveg)
{
    // oHibaKod stays -1 on success too. XML_Kuldes_Ex passes FHTTPHibaKod here, so after a
    // successful call that field is no longer 200, and success must be read from the return value.
    oHibaKod = -1;
    oHibaSzoveg.clear();
    oValaszSzoveg.clear();
    oValaszKod = -1;
    try {
        const pugi::xml_node resp = kxxmltools::GetRequiredXMLNode(aXML->DocumentElement(), QStringLiteral("response"), {});
        const QString kod = Szoveg(kxxmltools::GetRequiredXMLNode(resp, QStringLiteral("code"), {}));
        const QString szoveg = Szoveg(kxxmltools::GetRequiredXMLNode(resp, QStringLiteral("text"), {}));
        const int k = StrToInt(kod);
        // The code is compared after conversion to a number and back, so a text such as "0403"
        // still matches an accepted "403".
        if (AcceptTheseCodes.contains(QString::number(k)) || (k >= 100 && k <= 299)) {
            oValaszKod = k;
            oValaszSzoveg = szoveg;
            return true;
        }
        oHibaKod = -11551;
        oHibaSzoveg = QStringLiteral("Az XML válasz hibás. Hibakód: ") + kod + QStringLiteral(". A hibaüzenet: ") + szoveg;
        return false;
    } catch (const Exception& e) {
        oHibaKod = -11122;
        oHibaSzoveg = QStringLiteral("XML értelmezési hiba: ") + e.Message();
        return false;
    }
}

// Passes three gates in turn: HTTP status 200, a loadable XML answer, and an accepted code inside
// it. Only on true does XMLO hold a document, which the caller must delete; on false it is null
// and the error fields tell which gate failed.
bool TQWAltalanosIFace_V1_Object::XML_Kuldes_Ex(TXMLDocument*& XMLO, const QStringList& AcceptTheseCodes)
{
    FQWValaszKod = -1;
    FQWValaszSzoveg.clear();
    XMLO = nullptr;
    // XML_Kuldes turns its errors into codes itself. This handler covers what might still be
    // thrown while it is handling one, and marks it with -11120.
    try {
        XML_Kuldes();
    } catch (const std::exception& e) {
        FHTTPHibaKod = -11120;
        FHTTPHibaUzenet = QStringLiteral("Ismeretlen XML küldési hiba: ") + QString::fromLocal8Bit(e.what());
        return false;
    }
    if (FHTTPHibaKod != 200)
        return false;
    if (!CreateXMLFromEredmenyEx(XMLO))
        return false;
    FHTTPHibaUzenet.clear();
    FQWValaszSzoveg.clear();
    if (QWValaszElemzes(XMLO, AcceptTheseCodes, FHTTPHibaKod, FHTTPHibaUzenet, FQWValaszKod, FQWValaszSzoveg))
        return true;
    // A refused answer is freed here, which lets callers return on false without cleaning up.
    delete XMLO;
    XMLO = nullptr;
    return false;
}

// Builds the message for the user from the error fields of the last call and appends the full
// answer text if there was one. The trim drops the blank left by an empty message: code -1 alone
// gives "QW hiba. Hibakód: -1.".
QString TQWAltalanosIFace_V1_Object::HibaSzoveg_Generalasa() const
{
    QString s = (QStringLiteral("QW hiba. Hibakód: ") + QString::number(FHTTPHibaKod) + QStringLiteral(". ")
                 + FHTTPHibaUzenet)
                    .trimmed();
    if (!FEredmenyText.isEmpty())
        s += QStringLiteral("\r\rEredmény: ") + FEredmenyText;
    return s;
}

// The caller owns the new document; the operations pass it on to KeresBeallitasa, which frees it.
TXMLDocument* TQWAltalanosIFace_V1_Object::UjXMLDokumentum(const QString& aGyokerNev)
{
    return kxxmltools::CreateXMLDocument(nullptr, QStringLiteral("windows-1250"), aGyokerNev);
}

// Code -9999 means that the service accepted the request but its answer lacked something or held
// an unreadable value. The request may thus have taken effect although the operation returns
// false.
void TQWAltalanosIFace_V1_Object::XMLFeldolgozasiHiba(const QString& aUzenet)
{
    FHTTPHibaKod = -9999;
    FHTTPHibaUzenet = QStringLiteral("XML feldolgozási hiba: ") + aUzenet;
}

// Takes the document over and sets the caller's pointer to null, so it is freed even if saving
// throws and cannot be used by mistake afterwards. The encoding must be set before saving, as the
// bytes in FXMLString are produced from it.
void TQWAltalanosIFace_V1_Object::KeresBeallitasa(TXMLDocument*& aDoc)
{
    std::unique_ptr<TXMLDocument> d(aDoc);
    aDoc = nullptr;
    d->Encoding = QStringLiteral("windows-1250");
    FXMLString = kxxmltools::SaveXMLDocumentToBytes(d.get());
}

// Common frame of the operations: an Exception raised while the request is being built, for
// instance over a missing setting, becomes code -1 and a false result. Other exception types pass
// through to the caller.
bool TQWAltalanosIFace_V1_Object::Muvelet(const std::function<bool()>& aTorzs)
{
    try {
        return aTorzs();
    } catch (const Exception& e) {
        FHTTPHibaKod = -1;
        FHTTPHibaUzenet = e.Message();
        return false;
    }
}

// For operations that need only the verdict. XML_Kuldes_Ex leaves the pointer null on failure, so
// the delete is harmless in both cases.
bool TQWAltalanosIFace_V1_Object::EgyszeruKuldes(const QStringList& AcceptTheseCodes)
{
    TXMLDocument* x = nullptr;
    const bool ok = XML_Kuldes_Ex(x, AcceptTheseCodes);
    delete x;
    return ok;
}

// --- Operations ---------------------------------------------------------------

bool TQWAltalanosIFace_V1_Object::Level_Direkt_Feltoltese(int aNyomda_Kod, TXMLDocument* aKeszXML)
{
    return Muvelet([&] {
        Torles(true);
        SubURL_Elokeszitese(aNyomda_Kod, QStringLiteral("ajanlatok"), -1, QStringLiteral("submit"), true, nullptr, -1);
        // The finished document stays the caller's, so it is saved directly; KeresBeallitasa would
        // free it. Its own encoding setting is kept as well.
        FXMLString = kxxmltools::SaveXMLDocumentToBytes(aKeszXML);
        return EgyszeruKuldes();
    });
}

bool TQWAltalanosIFace_V1_Object::Taska_Tetel_Update(int aNyomda_Kod, const TQWTaskaTetelUpdateRec& a)
{
    return Muvelet([&] {
        Torles(true);
        SubURL_Elokeszitese(aNyomda_Kod, QStringLiteral("taskak"), -1, QStringLiteral("update"), true, nullptr, -1);
        TXMLDocument* d = UjXMLDokumentum(QStringLiteral("taska"));
        pugi::xml_node r = d->DocumentElement();
        Elem(r, "nyomda", a.Nyomda);
        Elem(r, "kod", a.Tetel_Kod);
        Elem(r, "taskaszam", a.Taskaszam);
        Elem(r, "partner", a.Partner_Kod);
        Elem(r, "megnevezes", a.Megnevezes);
        Elem(r, "allapot", a.Allapot);
        // The element has the opposite sense of the field: a job with Webre set is sent as hidden
        // "False".
        Elem(r, "hidden", Igaz(!a.Webre));
        Elem(r, "cimzettkod", a.Cimzettkod);
        Elem(r, "cimzett", a.CimzettNev);
        Elem(r, "po", a.Po);
        pugi::xml_node al = r.append_child("anyagleadas");
        Elem(al, "datum", IsoDatum(a.Anyagle));
        Elem(al, "megjegyzes", a.AnyagleMegj);
        pugi::xml_node hi = r.append_child("hatarido");
        Elem(hi, "datum", IsoDatum(a.Hatarido));
        Elem(hi, "megjegyzes", a.HataridoMegj);
        KeresBeallitasa(d);
        return EgyszeruKuldes();
    });
}

bool TQWAltalanosIFace_V1_Object::TaskaTeendo_Tetel_Feltoltese(int aNyomda_Kod, const TQWTeendoRec& a)
{
    return Muvelet([&] {
        Torles(true);
        SubURL_Elokeszitese(aNyomda_Kod, QStringLiteral("teendok"), -1, QStringLiteral("submit"), true, nullptr, -1);
        TXMLDocument* d = UjXMLDokumentum(QStringLiteral("teendo"));
        pugi::xml_node r = d->DocumentElement();
        Elem(r, "tervix_id", a.Kod);
        Elem(r, "teendotipus_tervix_id", a.TeendoTipus_Kod);
        pugi::xml_node h = r.append_child("hivatkozas");
        // The reference of a to-do is fixed to type 3, "taska", so the id below it must be a job
        // code. Comments take their type from the record instead.
        Elem(h, "hivatkozas_tipus", QStringLiteral("3"));
        Elem(h, "hivatkozas_tipus_nev", QStringLiteral("taska"));
        Elem(h, "hivatkozas_tervix_id", a.Taska_Kod);
        // A date-time format here, unlike the date-only deadline of Taska_Tetel_Update.
        Elem(r, "hatarido", kxsystools::DateTimeToXMLStr(a.Hatarido));
        Elem(r, "szoveg", a.Szoveg);
        KeresBeallitasa(d);
        return EgyszeruKuldes();
    });
}

bool TQWAltalanosIFace_V1_Object::TaskaTeendo_Tetel_Kesz(int aNyomda_Kod, int aTeendo_Kod)
{
    // The whole message is in the URL: the to-do's code in the path, followed by "done".
    return Muvelet([&] {
        Torles(true);
        UresXML();
        SubURL_Elokeszitese(aNyomda_Kod, QStringLiteral("teendok"), aTeendo_Kod, QStringLiteral("done"), true, nullptr,
                            -1);
        return EgyszeruKuldes();
    });
}

// The author is sent by Tervix id and name. GetKomment_Tetel reads the author's id from another
// element, felhasznalo_qw_id, so the two ids must not be mixed up.
bool TQWAltalanosIFace_V1_Object::Komment_Tetel_Feltoltese(int aNyomda_Kod, const TQWKommentRec& a)
{
    return Muvelet([&] {
        Torles(true);
        SubURL_Elokeszitese(aNyomda_Kod, QStringLiteral("kommentek"), -1, QStringLiteral("submit"), true, nullptr, -1);
        TXMLDocument* d = UjXMLDokumentum(QStringLiteral("komment"));
        pugi::xml_node r = d->DocumentElement();
        Elem(r, "tervix_id", a.Kod);
        pugi::xml_node h = r.append_child("hivatkozas");
        Elem(h, "hivatkozas_tipus", a.Hivatkozas_Tipus);
        Elem(h, "hivatkozas_tipus_nev", a.Hivatkozas_Tipus_Nev);
        Elem(h, "hivatkozas_tervix_id", a.Hivatkozas_Tervix_ID);
        pugi::xml_node f = r.append_child("felhasznalo");
        Elem(f, "felhasznalo_tervix_id", a.Felhasznalo_Tervix_ID);
        Elem(f, "nev", a.Felhasznalo_Nev);
        Elem(r, "idopont", kxsystools::DateTimeToXMLStr(a.Idopont));
        Elem(r, "szoveg", a.Szoveg);
        KeresBeallitasa(d);
        return EgyszeruKuldes();
    });
}

bool TQWAltalanosIFace_V1_Object::LemezAllapot_Adat_Update(int aNyomda_Kod, int aTetelKod, int aAllapotKod)
{
    // The order is named by the path, so the body holds nothing but the new state.
    return Muvelet([&] {
        Torles(true);
        SubURL_Elokeszitese(aNyomda_Kod, QStringLiteral("lemezrendelesek"), aTetelKod, QStringLiteral("update"), true,
                            nullptr, -1);
        TXMLDocument* d = UjXMLDokumentum(QStringLiteral("lemezrendeles"));
        Elem(d->DocumentElement(), "allapot", aAllapotKod);
        KeresBeallitasa(d);
        return EgyszeruKuldes();
    });
}

// True means that the service accepted the request and its answer could be read in full. What the
// gateway made of the message is not checked here; the caller has to look at the fields of o.
// These are cleared first, so a failed call leaves an empty record.
bool TQWAltalanosIFace_V1_Object::SMS_Kuldes(int aNyomda_Kod, const TQWSMSKuldesRekord& a, TQWSMSValaszRekord& o)
{
    o = TQWSMSValaszRekord();
    return Muvelet([&] {
        Torles(true);
        SubURL_Elokeszitese(aNyomda_Kod, QStringLiteral("sms"), -1, QStringLiteral("send"), true, nullptr, -1);
        TXMLDocument* d = UjXMLDokumentum(QStringLiteral("sms"));
        pugi::xml_node r = d->DocumentElement();
        Elem(r, "tervix_id", a.Tetel_Kod);
        Elem(r, "cimzett", a.Cimzett);
        Elem(r, "uzenet", a.Uzenet);
        KeresBeallitasa(d);
        TXMLDocument* x = nullptr;
        if (!XML_Kuldes_Ex(x))
            return false;
        // Owns the answer for the rest of the block. The node s below is only a handle into this
        // document and would dangle without it.
        std::unique_ptr<TXMLDocument> valasz(x);
        try {
            const pugi::xml_node s =
                kxxmltools::GetRequiredXMLNode(valasz->DocumentElement(), QStringLiteral("seeme"), {});
            const auto ertek = [&s](const QString& Nev, const QString& Megj) {
                return Szoveg(kxxmltools::GetRequiredXMLNode(s, Nev, Megj));
            };
            o.Result = ertek(QStringLiteral("result"), {});
            o.Price = ertek(QStringLiteral("price"), {});
            o.Code = ertek(QStringLiteral("code"), {});
            o.ResultMessage = ertek(QStringLiteral("message"), {});
            o.CharSet = ertek(QStringLiteral("charset"), {});
            o.Split = ertek(QStringLiteral("split"), QStringLiteral("0"));
            o.MsgLength = ertek(QStringLiteral("length"), QStringLiteral("0"));
        } catch (const Exception& e) {
            // No half-read answer is left behind.
            o = TQWSMSValaszRekord();
            XMLFeldolgozasiHiba(e.Message());
            return false;
        }
        return true;
    });
}

bool TQWAltalanosIFace_V1_Object::Beallitasok_CegAdatok_Feltoltese(int aNyomda_Kod, const TQWNyomdaCegAdatRekord& a)
{
    return Muvelet([&] {
        Torles(true);
        // Registered after Torles, which would wipe it, and before the sending, whose log contains
        // the whole body.
        if (!a.SeeMe_API_Kod.isEmpty())
            FTitkok << a.SeeMe_API_Kod;
        SubURL_Elokeszitese(aNyomda_Kod, QStringLiteral("nyomdak"), -1, QStringLiteral("submit"), true, nullptr, -1);
        TXMLDocument* d = UjXMLDokumentum(QStringLiteral("nyomda"));
        pugi::xml_node r = d->DocumentElement();
        Elem(r, "nev", a.Nev);
        Elem(r, "rovidnev", a.RovidNev);
        Elem(r, "email", a.Email);
        Elem(r, "megr_fejlec", a.Megr_Fejlec);
        Elem(r, "megr_lablec", a.Megr_Lablec);
        // Created even when there are no options, so an empty list is sent as an empty element and
        // not as a missing one.
        pugi::xml_node imp = r.append_child("imprimalas");
        for (const QString& op : a.Imprimalas_Opciok)
            Elem(imp, "opcio", op);
        Elem(r, "telefon", a.Telefon);
        Elem(r, "megrendelesemail", a.MegrendelesEmail);
        Elem(r, "supportemail", a.SupportEmail);
        Elem(r, "szamlaemail", a.SzamlaEmail);
        Elem(r, "email_fejlec", a.Email_Fejlec);
        Elem(r, "email_lablec", a.Email_Lablec);
        pugi::xml_node pk = r.append_child("papirkontakt");
        Elem(pk, "nev", a.PapirKontakt_Nev);
        Elem(pk, "email", a.PapirKontakt_Email);
        Elem(pk, "telefon", a.PapirKontakt_Tel);
        Elem(r, "seeme", a.SeeMe_API_Kod);
        KeresBeallitasa(d);
        return EgyszeruKuldes();
    });
}

// MD5 of the printer code, the configured phrase, the partner code and the partner's creation
// date, joined without separators. For printer 5 and partner 12 the input is "5", phrase, "12",
// date. The order and the date format are part of the value, so changing either changes the hash
// of existing partners.
QString TQWAltalanosIFace_V1_Object::Partner_Hash_Ertek_Szamitasa(int aNyomda_Kod, int aPartner_Kod,
                                                                  TDateTime aPartner_Letrehozva)
{
    // An unset phrase throws instead of producing a hash without it; Muvelet turns this into a
    // failed operation before anything is sent.
    const QString kifejezes = qw_urltipusok::QWBeallitasok().MeghivoKifejezes;
    if (kifejezes.isEmpty())
        throw Exception(QStringLiteral("A portál meghívó kifejezése nincs beállítva (%1)!")
                            .arg(qw_urltipusok::QWMeghivoKifejezesOpcio));
    return kxcrypttools_md5::MD5StringHex(QString::number(aNyomda_Kod) + kifejezes + QString::number(aPartner_Kod)
                                          + IsoDatum(aPartner_Letrehozva));
}

// The printer code expected here is the mapped one, as it goes straight into the hash.
void TQWAltalanosIFace_V1_Object::Invitalas_Node_Beszurasa(int aNyomda_Kod, const TQWPartnerInvitalasRekord& a,
                                                           pugi::xml_node aGyokerNode)
{
    Elem(aGyokerNode, "partner_tervix_id", a.Partner_Kod);
    Elem(aGyokerNode, "invitehash", Partner_Hash_Ertek_Szamitasa(aNyomda_Kod, a.Partner_Kod, a.Partner_Rogzitve));
    Elem(aGyokerNode, "email", a.EmailCim);
    Elem(aGyokerNode, "nev", a.Nev);
    Elem(aGyokerNode, "csakszamla", Igaz(a.CsakSzamlaJog));
}

bool TQWAltalanosIFace_V1_Object::PartnerInvitalas_Hivas(int aNyomda_Kod, const TQWPartnerInvitalasRekord& a)
{
    return Muvelet([&] {
        Torles(true);
        SubURL_Elokeszitese(aNyomda_Kod, QStringLiteral("jogok"), -1, QStringLiteral("invite"), true, nullptr, -1);
        TXMLDocument* d = UjXMLDokumentum(QStringLiteral("meghivo"));
        // SubURL_Elokeszitese maps the printer code itself, but the hash does not, so the mapping
        // is done here. With the raw code the hash and the path could refer to different printers.
        Invitalas_Node_Beszurasa(qw_urltipusok::QWNyomdaKod(aNyomda_Kod), a, d->DocumentElement());
        KeresBeallitasa(d);
        return EgyszeruKuldes();
    });
}

// The seat takes its company name from the root element, while the billing address carries one of
// its own, since the two may differ.
void AddPartner_Node_Feltoltese(const TQWAddPartnerRekord& a, pugi::xml_node r)
{
    Elem(r, "tervix_id", a.Partner_Kod);
    Elem(r, "cegnev", a.Nev);
    pugi::xml_node sz = r.append_child("szekhely");
    Elem(sz, "irsz", a.Isz);
    Elem(sz, "telepules", a.Varos);
    Elem(sz, "utca", a.Utca);
    Elem(sz, "orszag", a.Orszag);
    pugi::xml_node sl = r.append_child("szlacim");
    Elem(sl, "cegnev", a.SzamlaCegNev);
    Elem(sl, "irsz", a.SzamlaIsz);
    Elem(sl, "telepules", a.SzamlaVaros);
    Elem(sl, "utca", a.SzamlaUtca);
    Elem(sl, "orszag", a.SzamlaOrszag);
    Elem(r, "adoszam", a.Adoszam);
}

bool TQWAltalanosIFace_V1_Object::AddPartner_Hivas(int aNyomda_Kod, const TQWAddPartnerRekord& a)
{
    return Muvelet([&] {
        Torles(true);
        SubURL_Elokeszitese(aNyomda_Kod, QStringLiteral("jogok"), -1, QStringLiteral("addpartner"), true, nullptr, -1);
        TXMLDocument* d = UjXMLDokumentum(QStringLiteral("partner"));
        AddPartner_Node_Feltoltese(a, d->DocumentElement());
        KeresBeallitasa(d);
        return EgyszeruKuldes();
    });
}

// --- Downloads ------------------------------------------------------------------

bool TQWAltalanosIFace_V1_Object::Lista(int aNyomda_Kod, const QString& aLista, int aFirst, const QString& aAzonosito,
                                        QStringList& oAzonositok)
{
    // Emptied before the call, so a failed download leaves an empty list and not the ids of an
    // earlier one.
    oAzonositok.clear();
    return Muvelet([&] {
        Torles(true);
        UresXML();
        SubURL_Elokeszitese(aNyomda_Kod, aLista, -1, {}, true, nullptr, aFirst);
        TXMLDocument* x = nullptr;
        if (!XML_Kuldes_Ex(x))
            return false;
        std::unique_ptr<TXMLDocument> valasz(x);
        // Kept in a variable because the node range stores only the pointer to the name, which has
        // to stay valid for the whole loop.
        const QByteArray nev = aAzonosito.toUtf8();
        // Only direct children of the root count. An answer without any gives an empty list and
        // still true, meaning that there is nothing to fetch.
        for (pugi::xml_node n : valasz->DocumentElement().children(nev.constData()))
            oAzonositok << Szoveg(n);
        return true;
    });
}

bool TQWAltalanosIFace_V1_Object::Tetel(int aNyomda_Kod, const QString& aLista, int aTetel_Kod,
                                        const std::function<void(pugi::xml_node)>& aOlvaso)
{
    // Downloads one item and hands its root node to aOlvaso. The nodes live only as long as
    // valasz, so the reader must copy out what it needs.
    return Muvelet([&] {
        Torles(true);
        UresXML();
        SubURL_Elokeszitese(aNyomda_Kod, aLista, aTetel_Kod, {}, true, nullptr, -1);
        TXMLDocument* x = nullptr;
        if (!XML_Kuldes_Ex(x))
            return false;
        std::unique_ptr<TXMLDocument> valasz(x);
        try {
            // The readers passed in fill a local record and assign it to the output as their last
            // step. If one throws halfway, the output keeps the default value set before the call,
            // and the error becomes -9999.
            aOlvaso(valasz->DocumentElement());
        } catch (const Exception& e) {
            XMLFeldolgozasiHiba(e.Message());
            return false;
        }
        return true;
    });
}

// Reports an item as synchronised, with its code and "synced" in the path and an empty package as
// the body.
bool TQWAltalanosIFace_V1_Object::Szinkronizalva(int aNyomda_Kod, const QString& aLista, int aTetel_Kod)
{
    return Muvelet([&] {
        Torles(true);
        UresXML();
        SubURL_Elokeszitese(aNyomda_Kod, aLista, aTetel_Kod, QStringLiteral("synced"), true, nullptr, -1);
        return EgyszeruKuldes();
    });
}

// With aCsakUj no "first" parameter is sent and the service decides what to list. Otherwise the
// list is asked for from aMelyiktol, so false with 500 adds "first=500". The other lists with this
// flag work the same way.
bool TQWAltalanosIFace_V1_Object::GetSoftProof_Tetelek(int aNyomda_Kod, bool aCsakUj, QStringList& o, int aMelyiktol)
{
    return Lista(aNyomda_Kod, QStringLiteral("softproofok"), aCsakUj ? -1 : aMelyiktol, QStringLiteral("tervix_id"), o);
}

// The ids gathered here are qw_id values, as they are for dispatches, while soft proofs and files
// are listed by tervix_id.
bool TQWAltalanosIFace_V1_Object::GetKomment_Tetelek(int aNyomda_Kod, bool aCsakUj, QStringList& o, int aMelyiktol)
{
    return Lista(aNyomda_Kod, QStringLiteral("kommentek"), aCsakUj ? -1 : aMelyiktol, QStringLiteral("qw_id"), o);
}

bool TQWAltalanosIFace_V1_Object::GetFajl_Tetelek(int aNyomda_Kod, bool aCsakUj, QStringList& o, int aMelyiktol)
{
    return Lista(aNyomda_Kod, QStringLiteral("fajlok"), aCsakUj ? -1 : aMelyiktol, QStringLiteral("tervix_id"), o);
}

bool TQWAltalanosIFace_V1_Object::GetDiszpo_Tetelek(int aNyomda_Kod, bool aCsakUj, QStringList& o, int aMelyiktol)
{
    return Lista(aNyomda_Kod, QStringLiteral("diszpok"), aCsakUj ? -1 : aMelyiktol, QStringLiteral("qw_id"), o);
}

bool TQWAltalanosIFace_V1_Object::TaskaTeendo_Aktiv_Tetelek(int aNyomda_Kod, QStringList& o)
{
    return Lista(aNyomda_Kod, QStringLiteral("teendok"), -1, QStringLiteral("tervix_id"), o);
}

bool TQWAltalanosIFace_V1_Object::LemezAllapot_Kodok_Lekerese(int aNyomda_Kod, QStringList& o)
{
    return Lista(aNyomda_Kod, QStringLiteral("lemezrendelesek"), -1, QStringLiteral("qw_id"), o);
}

bool TQWAltalanosIFace_V1_Object::GetSoftProof_Tetel(int aNyomda_Kod, int aTetel_Kod, TQWSoftProofRec& oAdat)
{
    oAdat = TQWSoftProofRec();
    return Tetel(aNyomda_Kod, QStringLiteral("softproofok"), aTetel_Kod, [&](pugi::xml_node r) {
        TQWSoftProofRec a;
        a.Kod = aTetel_Kod;
        a.Allapot = KellInt(r, QStringLiteral("allapot"));
        a.AllapotNev = KellSz(r, QStringLiteral("allapotnev"));
        a.Idopont = XmlIdo(KellSz(r, QStringLiteral("idopont")));
        // The checker's block is optional: without it the record keeps its default for an
        // unchecked proof. Once it is there, its four values are required.
        if (const pugi::xml_node e = kxxmltools::FindXMLNode(r, QStringLiteral("ellenorizte"))) {
            a.Ellenorizve = true;
            a.Ellenorzo_Kod = KellInt(e, QStringLiteral("felhasznalo_qw_id"));
            a.Ellenorzo_Nev = KellSz(e, QStringLiteral("nev"));
            a.Ellenorzo_Mobil = KellSz(e, QStringLiteral("mobil"));
            a.Ellenorzo_Telefon = KellSz(e, QStringLiteral("telefon"));
        }
        oAdat = a;
    });
}

bool TQWAltalanosIFace_V1_Object::GetKomment_Tetel(int aNyomda_Kod, int aTetel_Kod, QString& oPluszLog,
                                                   TQWKommentRec& oAdat)
{
    oAdat = TQWKommentRec();
    oPluszLog.clear();
    return Tetel(aNyomda_Kod, QStringLiteral("kommentek"), aTetel_Kod, [&](pugi::xml_node r) {
        TQWKommentRec a;
        a.Kod = aTetel_Kod;
        const pugi::xml_node h = KellNode(r, QStringLiteral("hivatkozas"));
        a.Hivatkozas_Tipus = KellInt(h, QStringLiteral("hivatkozas_tipus"));
        a.Hivatkozas_Tipus_Nev = KellSz(h, QStringLiteral("hivatkozas_tipus_nev"));
        a.Hivatkozas_Tervix_ID = KellInt(h, QStringLiteral("hivatkozas_tervix_id"));
        const pugi::xml_node f = KellNode(r, QStringLiteral("felhasznalo"));
        const QString qwid = KellSz(f, QStringLiteral("felhasznalo_qw_id")).trimmed();
        // An empty user id is accepted and stored as 0; any other text has to be a whole number.
        a.Felhasznalo_QW_ID = qwid.isEmpty() ? 0 : StrToInt(qwid);
        a.Felhasznalo_Nev = KellSz(f, QStringLiteral("nev"));
        const QString ido = KellSz(r, QStringLiteral("idopont"));
        a.Idopont = XmlIdo(ido);
        a.Szoveg = KellSz(r, QStringLiteral("szoveg"));
        // Puts the received time text beside the converted one, so a shift or a failed conversion
        // shows up in the caller's log.
        oPluszLog = QStringLiteral("Webes időpont: ") + ido + u'\r' + QStringLiteral("Átalakított időpont: ")
                    + DateTimeToQDateTime(a.Idopont).toString(QStringLiteral("yyyy.MM.dd HH:mm:ss")) + u'\r';
        oAdat = a;
    });
}

bool TQWAltalanosIFace_V1_Object::GetFajl_Tetel(int aNyomda_Kod, int aTetel_Kod, TQWFajlRec& oAdat)
{
    oAdat = TQWFajlRec();
    return Tetel(aNyomda_Kod, QStringLiteral("fajlok"), aTetel_Kod, [&](pugi::xml_node r) {
        TQWFajlRec a;
        a.Nyomda = KellInt(r, QStringLiteral("nyomda"));
        a.Megrendeles = KellInt(r, QStringLiteral("megrendeles"));
        a.Taska = KellSz(r, QStringLiteral("taska"));
        a.Fajlnev = KellSz(r, QStringLiteral("fajlnev"));
        a.Checksum = KellSz(r, QStringLiteral("checksum"));
        bool ok = false;
        // Read as a 64-bit number, since a file may be larger than the 2147483647 bytes an int can
        // hold. Text that is no whole number throws and fails the download.
        a.FajlMeret = KellSz(r, QStringLiteral("fajlmeret")).trimmed().toLongLong(&ok);
        if (!ok)
            throw Exception(QStringLiteral("'%1' nem érvényes egész szám").arg(KellSz(r, QStringLiteral("fajlmeret"))));
        a.Kod = KellInt(r, QStringLiteral("kod"));
        a.URL = KellSz(r, QStringLiteral("url"));
        a.Leiras = KellSz(r, QStringLiteral("leiras"));
        a.Megjegyzes = KellSz(r, QStringLiteral("megjegyzes"));
        const pugi::xml_node p = KellNode(r, QStringLiteral("preflight"));
        a.PreflightAllapot = KellSz(p, QStringLiteral("allapot"));
        a.PreflightAllapotKod = KellInt(p, QStringLiteral("allapotkod"));
        a.PreflightReport = KellSz(p, QStringLiteral("report"));
        oAdat = a;
    });
}

// Reads a dispatch from an XML node into a local record and assigns it last, so oAdat is untouched
// if a required value is missing.
void WebDiszpoRekordXMLbol(pugi::xml_node r, TQWWebDiszpoRekord& oAdat)
{
    TQWWebDiszpoRekord a;
    a.Webes_Kod = KellInt(r, QStringLiteral("qw_id"));
    a.Megrendeles_Kod = KellSz(r, QStringLiteral("megrendeles_qw_id"));
    a.Taska_Kod = KellSz(r, QStringLiteral("taska_tervix_id"));
    const pugi::xml_node sz = KellNode(r, QStringLiteral("szallcim"));
    a.Cegnev = KellSz(sz, QStringLiteral("nev"));
    a.Varos = KellSz(sz, QStringLiteral("varos"));
    a.Utca = KellSz(sz, QStringLiteral("utca"));
    a.Isz = KellSz(sz, QStringLiteral("isz"));
    a.Orszag = KellSz(sz, QStringLiteral("orszag"));
    a.Kontaktnev = KellSz(r, QStringLiteral("kontaktnev"));
    a.Telefon = KellSz(r, QStringLiteral("telefon"));
    const pugi::xml_node ido = KellNode(r, QStringLiteral("idopont"));
    a.Idopont = XmlIdo(KellSz(ido, QStringLiteral("datum")));
    a.Idopont_Megjegyzes = KellSz(ido, QStringLiteral("megjegyzes"));
    // A missing or empty quantity means the whole amount. Mennyiseg is then 0, the same as for an
    // explicit "0", and only the note tells them apart: "reggel" becomes "teljes mennyiség", a
    // carriage return and "reggel". With an empty note the trim removes the carriage return.
    bool teljes = true;
    a.Mennyiseg = 0.0;
    if (const pugi::xml_node m = kxxmltools::FindXMLNode(r, QStringLiteral("mennyiseg")); m && !Szoveg(m).isEmpty()) {
        a.Mennyiseg = PontosSzam(Szoveg(m));
        teljes = false;
    }
    a.Megjegyzes = KellSz(r, QStringLiteral("megjegyzes"));
    if (teljes)
        a.Megjegyzes = (QStringLiteral("teljes mennyiség\r") + a.Megjegyzes).trimmed();
    a.Weben_Modositva = XmlIdo(KellSz(r, QStringLiteral("modositva")));
    a.Torolt = KellSz(r, QStringLiteral("torolt")).compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
    oAdat = a;
}

bool TQWAltalanosIFace_V1_Object::GetDiszpo_Tetel(int aNyomda_Kod, int aTetel_Kod, QString& oPluszLog,
                                                  TQWWebDiszpoRekord& oAdat)
{
    oAdat = TQWWebDiszpoRekord();
    oPluszLog.clear();
    return Tetel(aNyomda_Kod, QStringLiteral("diszpok"), aTetel_Kod, [&](pugi::xml_node r) {
        TQWWebDiszpoRekord a;
        WebDiszpoRekordXMLbol(r, a);
        // The answer is kept in the record as text too. XML_Kuldes has stored it before the reader
        // runs, so it belongs to this very item.
        a.XML = kxxmltools::DecodeXMLBytes(EredmenyXMLString());
        oAdat = a;
    });
}

bool TQWAltalanosIFace_V1_Object::LemezAllapot_Adat_Lekerese(int aNyomda_Kod, int aTetelKod, TQWLemezAllapotAdat& oAdat)
{
    oAdat = TQWLemezAllapotAdat();
    return Tetel(aNyomda_Kod, QStringLiteral("lemezrendelesek"), aTetelKod, [&](pugi::xml_node r) {
        TQWLemezAllapotAdat a;
        a.Tetel_Kod = aTetelKod;
        a.MunkaCim = KellSz(r, QStringLiteral("munkacim"));
        // These two helpers read optional elements: a missing one gives a null QVariant or an
        // empty string instead of an error.
        const auto varians = [&r](const QString& Nev) -> QVariant {
            const pugi::xml_node n = kxxmltools::FindXMLNode(r, Nev);
            return n ? kxsystools::XMLStrToVariant(Szoveg(n)) : QVariant();
        };
        const auto szoveg = [&r](const QString& Nev) {
            const pugi::xml_node n = kxxmltools::FindXMLNode(r, Nev);
            return n ? Szoveg(n) : QString();
        };
        a.Kelt = varians(QStringLiteral("kelt"));
        a.Hatarido = varians(QStringLiteral("hatarido"));
        // The comparison is exact, so a missing element or another spelling such as "true" counts
        // as false.
        a.Ertejon = szoveg(QStringLiteral("ertejon")) == u"True";
        a.Surgosseg = szoveg(QStringLiteral("surgosseg")) == u"True";
        a.POSzam = szoveg(QStringLiteral("po"));
        a.Leiras = szoveg(QStringLiteral("leiras"));
        const QString ar = szoveg(QStringLiteral("ar"));
        // A missing or blank price is stored as 0, while text that is not a number throws and
        // fails the download.
        a.Ar = ar.trimmed().isEmpty() ? 0 : PontosSzam(ar);
        // The tetelek element must be present but may be empty. Each tetel in it needs both
        // numbers; one bad item rejects the whole order.
        for (pugi::xml_node t : KellNode(r, QStringLiteral("tetelek")).children("tetel"))
            a.AlTetelek.append({KellInt(t, QStringLiteral("nyomdagep_tervix_id")), KellInt(t, QStringLiteral("darab"))});
        oAdat = a;
    });
}

bool TQWAltalanosIFace_V1_Object::SoftProof_Tetel_Letoltve_Jelzes(int aNyomda_Kod, int aTetel_Kod)
{
    return Szinkronizalva(aNyomda_Kod, QStringLiteral("softproofok"), aTetel_Kod);
}

bool TQWAltalanosIFace_V1_Object::Komment_Tetel_Letoltve_Jelzes(int aNyomda_Kod, int aTetel_Kod)
{
    return Szinkronizalva(aNyomda_Kod, QStringLiteral("kommentek"), aTetel_Kod);
}

bool TQWAltalanosIFace_V1_Object::Fajl_Tetel_Letoltve_Jelzes(int aNyomda_Kod, int aTetel_Kod)
{
    return Szinkronizalva(aNyomda_Kod, QStringLiteral("fajlok"), aTetel_Kod);
}

bool TQWAltalanosIFace_V1_Object::Diszpo_Tetel_Letoltve_Jelzes(int aNyomda_Kod, int aTetel_Kod)
{
    return Szinkronizalva(aNyomda_Kod, QStringLiteral("diszpok"), aTetel_Kod);
}

bool TQWAltalanosIFace_V1_Object::LemezAllapot_Adat_Letoltve_Jelzes(int aNyomda_Kod, int aTetelKod)
{
    return Szinkronizalva(aNyomda_Kod, QStringLiteral("lemezrendelesek"), aTetelKod);
}

// --- Invoices ------------------------------------------------------------------

namespace {

struct TESzamlaAllapot {
    int Kod;
    const char* Nev;
};
// The one list of invoice states, searched by ESzamlaAllapotNev and ESzamlaWebesAllapotLista. A
// new state needs a row here and, if it belongs to the portal, a place in ESzamlaWebesAllapot too.
const TESzamlaAllapot CESzamlaAllapotok[] = {
    {0, "* alapállapot *"}, {10, "[e] várakozó"},          {20, "[e] feltöltött"},
    {30, "[e] letöltve"},   {1000, "Kinyomtatva (normál)"}, {40, "[e] manuálisan küldve"},
};

// Writes the shortest digits that read back to the same double, with a decimal point in any
// locale: 1234.5 gives "1234.5", not "1234,5".
QString PontTizedes(double d) { return QString::number(d, 'g', QLocale::FloatingPointShortest); }

}  // namespace

void TQWAltalanosIFace_V1_Object::NyomdaCeg_Node_Hozzaadasa(const TQWNyomda_Alceg_Adatok2& a, pugi::xml_node aRootNode)
{
    pugi::xml_node n = aRootNode.append_child("nyomdaceg");
    Elem(n, "tervix_id", a.Kod);
    Elem(n, "nev", a.Nev);
}

bool TQWAltalanosIFace_V1_Object::Szamla_APEH_Feltoltese(int aNyomda_Kod, const TQWKiSzamlaAPEHFeltoltesRekord& a,
                                                         bool& oVanFigyelmeztetes, QString& oAFigyelmeztetes,
                                                         QString& oValaszPDFBase64, QString& oLetoltesiURL)
{
    // The outputs are cleared first, and they count only when the result is true: a warning or the
    // URL may already be set when a missing signedpdf makes the call fail.
    oVanFigyelmeztetes = false;
    oAFigyelmeztetes.clear();
    oValaszPDFBase64.clear();
    oLetoltesiURL.clear();
    return Muvelet([&] {
        // These lines are collected apart because XML_Kuldes starts FKuldesi_Naplo afresh; they
        // are put in front of it once the sending is over.
        QString naplo = LB + LepesIdo() + QStringLiteral("> E-számla XML előkészítése küldéshez.");
        Torles(true);
        SubURL_Elokeszitese(aNyomda_Kod, QStringLiteral("szamlak"), -1, QStringLiteral("submit"), true, nullptr, -1);
        TXMLDocument* d = UjXMLDokumentum(QStringLiteral("szamla"));
        pugi::xml_node r = d->DocumentElement();
        Elem(r, "tervix_id", a.Szamla_Kod);
        Elem(r, "partner_tervix_id", a.Partner_Kod);
        Elem(r, "pdf", a.PDFSzamlaKepAsBase64);
        Elem(r, "apeh", a.APEHXMLAsBase64);
        Elem(r, "sorszam", a.Sorszam);
        Elem(r, "kelt", IsoDatum(a.Kelt));
        Elem(r, "hatarido", IsoDatum(a.Fizetesi_Hatarido));
        Elem(r, "brutto", PontTizedes(a.BruttoDEV));
        Elem(r, "fizetve", PontTizedes(a.FizetveDEV));
        Elem(r, "devizanem", a.DevizaNem);
        NyomdaCeg_Node_Hozzaadasa(a.Nyomda_Alceg_Adatok2, r);
        pugi::xml_node c = r.append_child("cimzett");
        Elem(c, "nev", a.SzamlaCimzett.Nev);
        Elem(c, "irsz", a.SzamlaCimzett.Irsz);
        Elem(c, "telepules", a.SzamlaCimzett.Telepules);
        Elem(c, "utca", a.SzamlaCimzett.Utca);
        Elem(c, "orszag", a.SzamlaCimzett.Orszag);
        Elem(c, "email", a.SzamlaCimzett.Email);
        pugi::xml_node m = r.append_child("mellekletek");
        for (const QString& b : a.MellekletBase64Tomb)
            Elem(m, "melleklet", b);
        // Unlike mellekletek, which is sent even when empty, this element appears only if there
        // are delivery notes.
        if (!a.SzallitoLevelURLTomb.isEmpty()) {
            pugi::xml_node sz = r.append_child("szallitolevelek");
            for (const QString& u : a.SzallitoLevelURLTomb)
                Elem(sz, "szallitolevel", u);
        }
        naplo += LB + LepesIdo() + QStringLiteral("> E-számla XML mentése.");
        KeresBeallitasa(d);
        naplo += LB + LepesIdo() + QStringLiteral("> Küldés.");
        TXMLDocument* x = nullptr;
        // Codes 403 and 404 are let through because they mean that the invoice was uploaded and
        // only its email failed. Treating them as errors would report an upload that did take
        // place as failed. With 404 the caller gets true and a warning about the invalid address.
        if (!XML_Kuldes_Ex(x, {QStringLiteral("403"), QStringLiteral("404")}))
            return false;
        std::unique_ptr<TXMLDocument> valasz(x);
        try {
            QString figyelmeztetes;
            if (FQWValaszKod == 403)
                figyelmeztetes = QStringLiteral("Az e-számla email küldése ismeretlen okok miatt nem sikerült!");
            else if (FQWValaszKod == 404)
                figyelmeztetes = QStringLiteral("Az e-számlához megadott email cím érvénytelen!");
            if (!figyelmeztetes.isEmpty()) {
                oVanFigyelmeztetes = true;
                oAFigyelmeztetes =
                    QStringLiteral("Az e-számla feltöltése sikerült, de az email küldése közben hiba történt:\r")
                    + figyelmeztetes;
            }
            FKuldesi_Naplo = naplo + LB + FKuldesi_Naplo;
            FKuldesi_Naplo += LB + LepesIdo() + QStringLiteral("> E-számla Base64 PDF kinyerése.");
            const pugi::xml_node gy = valasz->DocumentElement();
            // The download address is optional, but the signed PDF is required: without it the
            // call ends with -9999.
            if (const pugi::xml_node u = kxxmltools::FindXMLNode(gy, QStringLiteral("url")))
                oLetoltesiURL = Szoveg(u);
            oValaszPDFBase64 = KellSz(gy, QStringLiteral("signedpdf"));
            FKuldesi_Naplo += LB + LepesIdo() + QStringLiteral(">  Kész.");
        } catch (const Exception& e) {
            XMLFeldolgozasiHiba(e.Message());
            return false;
        }
        return true;
    });
}

bool TQWAltalanosIFace_V1_Object::Szamla_Letoltottek_Listaja(int aNyomda_Kod, QList<TQWLetoltottSzamlaListaTetel>& o)
{
    o.clear();
    return Muvelet([&] {
        Torles(true);
        UresXML();
        SubURL_Elokeszitese(aNyomda_Kod, QStringLiteral("szamlak"), -1, QStringLiteral("letoltvelist"), true, nullptr,
                            -1);
        TXMLDocument* x = nullptr;
        if (!XML_Kuldes_Ex(x))
            return false;
        std::unique_ptr<TXMLDocument> valasz(x);
        try {
            // Collected in a local list and handed over complete, so one bad entry leaves the
            // caller with an empty list and not a partial one.
            QList<TQWLetoltottSzamlaListaTetel> l;
            for (pugi::xml_node n : valasz->DocumentElement().children("szamla"))
                l.append({KellInt(n, QStringLiteral("tervix_id")), XmlIdo(KellSz(n, QStringLiteral("letoltesdatum"))),
                          KellSz(n, QStringLiteral("felhasznalo")), KellSz(n, QStringLiteral("ip"))});
            o = l;
        } catch (const Exception& e) {
            XMLFeldolgozasiHiba(e.Message());
            return false;
        }
        return true;
    });
}

bool TQWAltalanosIFace_V1_Object::Szamla_Letoltott_Tetel_Szinkronban_Van(int aNyomda_Kod, int aTetelKod)
{
    return Szinkronizalva(aNyomda_Kod, QStringLiteral("szamlak"), aTetelKod);
}

// Reads the current row, so the data set must be open and positioned on the addressee. Country and
// email come from the caller, not from the row.
TQWKiSzamlaAdatSzamlaCimzettRekord SzamlaCimzettRekordFeltoltes(TDataSet* aDataSet, const QString& aOrszag,
                                                                const QString& aEmail)
{
    TQWKiSzamlaAdatSzamlaCimzettRekord r;
    r.Nev = aDataSet->FieldByName(QStringLiteral("nev"))->AsString();
    r.Irsz = aDataSet->FieldByName(QStringLiteral("isz"))->AsString();
    r.Telepules = aDataSet->FieldByName(QStringLiteral("varos"))->AsString();
    r.Utca = aDataSet->FieldByName(QStringLiteral("utca"))->AsString();
    r.Orszag = aOrszag;
    r.Email = aEmail;
    return r;
}

// The states that belong to the portal's e-invoice flow. State 40, sent by hand, is left out
// although its name also begins with "[e]", and so are 0 and 1000.
bool ESzamlaWebesAllapot(int aAllapot) { return aAllapot == 10 || aAllapot == 20 || aAllapot == 30; }

// Derives the list from the table with the test above, so the two cannot drift apart. With the
// present rows it gives "10,20,30", in table order.
QString ESzamlaWebesAllapotLista()
{
    QStringList l;
    for (const TESzamlaAllapot& a : CESzamlaAllapotok)
        if (ESzamlaWebesAllapot(a.Kod))
            l << QString::number(a.Kod);
    return l.join(u',');
}

// A code that is not in the table gives "?" instead of an error, so an unknown state can still be
// displayed.
QString ESzamlaAllapotNev(int aAllapot)
{
    for (const TESzamlaAllapot& a : CESzamlaAllapotok)
        if (a.Kod == aAllapot)
            return QString::fromUtf8(a.Nev);
    return QStringLiteral("?");
}
