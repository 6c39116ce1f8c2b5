/*
 * Calls the reporting gateway over HTTPS and turns its JSON answers into lists of name=value
 * texts. NAVPortalElotag gives the address prefix, NAVPortalHivas sends the fields and hands back
 * the raw answer, and NAVPortalValaszElemzes reads that answer through TJsonOlvaso into a TJson
 * tree and picks out the members its kind of call needs. NAVErtek looks up a value in such a list.
 * A failed call is told by return code and error text, a failed parse by an exception. Both steps
 * write to the program's log and to the caller's client log, where tokens are masked before
 * writing.
 */
#include "invoicing/nav/navportal.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/net/httpclient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace Tervix_NAV_2018 {

namespace {

using TervixRovid::CRLF;
const QString Vonal = QString(20, u'-');

// A JSON value with the members of its objects in the text's order
// (QJsonObject keeps them sorted, and the reasons are listed as sent).
struct TJson {
    // Scalars keep their source text in Ertek instead of a converted value, so a number sent as
    // 1.50 is listed as 1.50.
    enum TTipus { Null, Szoveg, Szam, Logikai, Tomb, Objektum } Tipus = Null;
    QString Ertek;                          // strings, numbers and true/false as written
    QList<QPair<QString, TJson>> Tagok;     // objects
    QList<TJson> Elemek;                    // arrays

    // Gives the first member of that name, or null when there is none. The pointer refers into
    // this object's list and is good only while the object lives unchanged.
    const TJson* Tag(const QString& Nev) const
    {
        for (const auto& t : Tagok)
            if (t.first == Nev)
                return &t.second;
        return nullptr;
    }
    // The text of a plain value; an object or array as compact JSON.
    QString Szovegkent() const;
};

class TJsonOlvaso {
public:
    explicit TJsonOlvaso(const QByteArray& Szoveg) : S(Szoveg) {}

    bool Olvas(TJson& Ki)
    {
        Ures();
        if (!Ertek(Ki, 0))
            return false;
        Ures();
        // Anything but white space after the value makes the whole text invalid, so an answer with
        // trailing text is refused.
        return I == S.size();
    }

private:
    const QByteArray& S;
    qsizetype I = 0;

    void Ures()
    {
        while (I < S.size() && (S[I] == ' ' || S[I] == '\t' || S[I] == '\r' || S[I] == '\n'))
            ++I;
    }
    // Compares only the word's own length. In "truex" the word matches, and the text is refused
    // afterwards because the x is neither a separator nor the end.
    bool Szo(const char* W)
    {
        const qsizetype n = qsizetype(qstrlen(W));
        if (S.mid(I, n) != W)
            return false;
        I += n;
        return true;
    }
    bool Karakterlanc(QString& Ki)
    {
        // The escapes are Qt's to decode: the raw string in a one-element array.
        const qsizetype kezdet = I;
        for (++I; I < S.size(); ++I) {
            if (S[I] == '\\') {
                ++I;
            } else if (S[I] == '"') {
                ++I;
                // The slice includes both quotes, so wrapping it in brackets gives a complete JSON
                // document that Qt can parse.
                const QJsonDocument d = QJsonDocument::fromJson('[' + S.mid(kezdet, I - kezdet) + ']');
                if (!d.isArray() || !d.array().at(0).isString())
                    return false;
                Ki = d.array().at(0).toString();
                return true;
            }
        }
        return false;
    }
    bool Ertek(TJson& Ki, int Melyseg)
    {
        // The outermost value has depth 0 and one at depth 65 is refused, which bounds the
        // recursion however deeply an answer is nested.
        if (I >= S.size() || Melyseg > 64)
            return false;
        const char c = S[I];
        if (c == '"') {
            Ki.Tipus = TJson::Szoveg;
            return Karakterlanc(Ki.Ertek);
        }
        if (c == '{' || c == '[') {
            const bool obj = c == '{';
            Ki.Tipus = obj ? TJson::Objektum : TJson::Tomb;
            ++I;
            Ures();
            // An empty object or array is accepted only here. After a comma the loop demands
            // another member or element, so [1,] is refused.
            if (I < S.size() && S[I] == (obj ? '}' : ']')) {
                ++I;
                return true;
            }
            while (true) {
                Ures();
                if (obj) {
                    QString nev;
                    // Karakterlanc steps over the first byte without testing it, so the opening
                    // quote has to be checked before the call.
                    if (I >= S.size() || S[I] != '"' || !Karakterlanc(nev))
                        return false;
                    Ures();
                    if (I >= S.size() || S[I] != ':')
                        return false;
                    ++I;
                    Ures();
                    TJson e;
                    if (!Ertek(e, Melyseg + 1))
                        return false;
                    // Members are appended in the order they were sent, duplicates included; Tag
                    // then finds the earlier one.
                    Ki.Tagok.append({nev, e});
                } else {
                    TJson e;
                    if (!Ertek(e, Melyseg + 1))
                        return false;
                    Ki.Elemek.append(e);
                }
                Ures();
                if (I >= S.size())
                    return false;
                if (S[I] == ',') {
                    ++I;
                    continue;
                }
                if (S[I] != (obj ? '}' : ']'))
                    return false;
                ++I;
                return true;
            }
        }
        for (const char* w : {"true", "false"}) {
            if (Szo(w)) {
                Ki.Tipus = TJson::Logikai;
                Ki.Ertek = QString::fromLatin1(w);
                return true;
            }
        }
        if (Szo("null")) {
            Ki.Tipus = TJson::Null;
            return true;
        }
        const qsizetype kezdet = I;
        while (I < S.size() && (QByteArrayView("+-.eE").contains(S[I]) || (S[I] >= '0' && S[I] <= '9')))
            ++I;
        if (I == kezdet)
            return false;
        bool ok = false;
        S.mid(kezdet, I - kezdet).toDouble(&ok);
        Ki.Tipus = TJson::Szam;
        Ki.Ertek = QString::fromLatin1(S.mid(kezdet, I - kezdet));
        return ok;
    }
};

// A string as a JSON string literal.
QString Idezett(const QString& s)
{
    // Qt writes only arrays and objects as documents, so the string goes into a one-element array
    // and the two brackets are cut off again: ["x"] leaves "x" with its quotes.
    const QByteArray t = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(t.mid(1, t.size() - 2));
}

// A string on its own comes back without quotes, but inside an array or object it is quoted again:
// x alone stays x, an array holding it gives ["x"].
QString TJson::Szovegkent() const
{
    switch (Tipus) {
    case Null:
        return QString();
    case Szoveg:
    case Szam:
    case Logikai:
        return Ertek;
    case Tomb: {
        QStringList r;
        for (const TJson& e : Elemek)
            r << (e.Tipus == Szoveg ? Idezett(e.Ertek) : e.Szovegkent());
        return u'[' + r.join(u',') + u']';
    }
    case Objektum: {
        QStringList r;
        for (const auto& t : Tagok)
            r << Idezett(t.first) + u':' + (t.second.Tipus == Szoveg ? Idezett(t.second.Ertek) : t.second.Szovegkent());
        return u'{' + r.join(u',') + u'}';
    }
    }
    return QString();
}

// A string member; a missing one raises as the reader's not-found error.
QString Kotelezo(const TJson& Obj, const QString& Nev)
{
    // Only a missing member raises. One that is present as null passes and gives empty text.
    const TJson* t = Obj.Tag(Nev);
    if (!t)
        throw Exception(QStringLiteral("A(z) \"") + Nev + QStringLiteral("\" érték nem található!"));
    return t->Szovegkent();
}

QString Maszkolt(QString Szoveg, const QString& Token)
{
    // Without this test an empty token would make replace insert the mask around every character
    // of the text.
    if (!Token.isEmpty())
        Szoveg.replace(Token, NAVTokenMaszk);
    return Szoveg;
}

// An answer with its "token" member masked.
QString TokenNelkul(QString Valasz)
{
    // Finds the member by its name, so it works even where the token's value is not known yet or
    // the text could not be parsed. The inner alternative steps over escaped quotes, so the match
    // runs to the real end of the value.
    static const QRegularExpression t(QStringLiteral("(\"token\"\\s*:\\s*\")(?:[^\"\\\\]|\\\\.)*\""));
    return Valasz.replace(t, QStringLiteral("\\1") + NAVTokenMaszk + u'"');
}

// Two upper-case digits per byte: the text AB becomes 4142.
QString Hexa(const QByteArray& Bajtok) { return QString::fromLatin1(Bajtok.toHex().toUpper()); }

}  // namespace

// Takes the first entry that starts with the name and an equals sign; the rest is returned as it
// stands, further equals signs included. A missing name and an empty value both give empty text.
QString NAVErtek(const QStringList& Lista, const QString& Nev)
{
    const QString elotag = Nev + u'=';
    for (const QString& s : Lista)
        if (s.startsWith(elotag))
            return s.mid(elotag.size());
    return QString();
}

// Raises when the ini entry is empty or does not begin with https, so a caller never gets an
// unencrypted address.
QString NAVPortalElotag(const QString& Verzio)
{
    const QString alap = TervixNaplo::ProgramIniErtek(QStringLiteral("NAVPortalCim"), QString()).trimmed();
    if (alap.isEmpty())
        throw Exception(QStringLiteral("A NAV átjáró címe nincs beállítva (tervix4.ini, NAVPortalCim)!"));
    if (!alap.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        throw Exception(QStringLiteral("A NAV átjáró címe csak https:// kezdetű lehet (") + alap + QStringLiteral(")!"));
    QString a = alap;
    // Closing slashes are dropped so that exactly one separates the address from the path: with
    // version 3.0 the result ends in /nav/v3.0 whether or not the entry had a slash.
    while (a.endsWith(u'/'))
        a.chop(1);
    return a + QStringLiteral("/nav/v") + Verzio;
}

// Returns 0 for an answer, -2 when the request may have been taken in although no usable answer
// came, and -1 for other failures. The standard exceptions caught here become -1 with a text in
// Hiba instead of reaching the caller.
int NAVPortalHivas(const QString& Url, const QStringList& Mezok, QString& Valasz, QString& Hiba,
                   QStringList& KliensNaplo, bool CsakHead)
{
    int eredmeny = -1;
    try {
        const QString token = NAVErtek(Mezok, QStringLiteral("token"));
        // The copy with the masked token is for the logs only; the request below is built from the
        // untouched Mezok.
        QStringList mezok = Mezok;
        for (QString& m : mezok)
            if (m.startsWith(QLatin1String("token=")))
                m = QStringLiteral("token=") + NAVTokenMaszk;
        TervixNaplo::Naploz(QStringLiteral("QorVantá hívása. ") + Url);
        KliensNaplo << QStringLiteral("URL: ") + Url + CRLF + mezok.join(CRLF);
        TervixNaplo::NaplozKodoltAdattal(QStringLiteral("Hívási paraméterek:"), mezok.join(CRLF));

        TervixNaplo::Naploz(QStringLiteral("Inicializálás."));
        Valasz.clear();
        Hiba.clear();
        TNetPolicy policy;
        policy.ConnectTimeoutMs = NAVPortalIdokorlatMs;
        policy.ReceiveIdleTimeoutMs = NAVPortalIdokorlatMs;
        policy.MaxAnswerBytes = 4LL * 1024 * 1024;
        THttpClient http(policy);
        TervixNaplo::Naploz(QStringLiteral("SSL IOHandler bekapcsolása."));
        http.Settings.CaFile = TervixNaplo::ProgramIniErtek(QStringLiteral("NAVPortalCAFajl"), QString()).trimmed();
        TervixNaplo::Naploz(QStringLiteral("Extra log beállítása."));
        QByteArray kuldott;
        // Collects what is sent, leaving out each trace line's text up to its first carriage
        // return. Without one, indexOf gives -1 and mid(0) keeps the whole line. kuldott is
        // declared before the handler because the lambda holds it by reference.
        http.OnTrace = [&kuldott](TNetTraceKind Tipus, const QString& Sor) {
            if (Tipus != TNetTraceKind::Send)
                return;
            const qsizetype r = Sor.indexOf(u'\r');
            kuldott += Sor.mid(r + 1).toUtf8();
        };
        TervixNaplo::Naploz(QStringLiteral("Paraméterek átadása."));
        http.Settings.UserAgent = QStringLiteral("Tervix/5.1 (Windows NT 6.1; WOW64; rv:12.0)");
        // No redirect is followed, so the form with its token is not passed on to another address.
        http.Settings.MaxRedirects = 0;

        TervixNaplo::Naploz(QStringLiteral("Küldés."));
        THttpRequest r;
        r.Url = Url;
        // A HEAD request carries no body: Mezok then appears in the logs but is not sent.
        if (CsakHead) {
            r.Method = "HEAD";
        } else {
            QList<QPair<QString, QString>> mezoLista;
            for (const QString& m : Mezok) {
                // Splits at the first equals sign only, so data=QUI= becomes the name data and the
                // value QUI= with its padding intact. An entry without the sign is sent as a name
                // with an empty value.
                const qsizetype e = m.indexOf(u'=');
                mezoLista.append(e < 0 ? qMakePair(m, QString()) : qMakePair(m.left(e), m.mid(e + 1)));
            }
            r.Method = "POST";
            r.Body = HttpFormUrlEncode(mezoLista);
            r.ContentType = "application/x-www-form-urlencoded; charset=utf-8";
        }
        // The trace keeps the whole request for its log; of the answer only the excerpt.
        http.Policy.ExcerptChars = std::max(policy.ExcerptChars, int(std::min<qsizetype>(r.Body.size(), 1 << 20)));
        const int kurzor = TervixCommonTools::ScreenCursorLekeres();
        TervixCommonTools::ScreenCursorBeallitas(-11);
        const THttpResponse v = http.Execute(r);
        // Puts back the cursor that was set before the call; a negative previous value becomes 0.
        TervixCommonTools::ScreenCursorBeallitas(kurzor < 0 ? 0 : kurzor);

        // Has its own handler because the request has already gone out: a failure while logging it
        // must not turn the call's result into -1.
        try {
            QByteArray k = kuldott;
            // The body is form-encoded, so the token is looked for in its percent-encoded form; a
            // plain search would miss one containing characters such as + or /.
            if (!token.isEmpty())
                k.replace(QUrl::toPercentEncoding(token), NAVTokenMaszk.toUtf8());
            KliensNaplo << QStringLiteral("Küldött adatok hexában:") + CRLF + Hexa(k);
            TervixNaplo::NaplozKodoltAdattal(QStringLiteral("Küldemény:"), Hexa(k));
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(QStringLiteral("Küldemény értelmezési hiba: ") + ExceptionMessage(e));
        }

        if (!v.Success()) {
            // No answer, or an HTTP error status.
            Hiba = QStringLiteral("A következő HTTP hibát kaptuk: ")
                   + (v.Ok() ? QStringLiteral("HTTP/1.1 %1 %2").arg(v.StatusCode).arg(v.StatusText) : v.ErrorText)
                   + CRLF + CRLF + QStringLiteral("HTTP:") + CRLF + QStringLiteral("Státusz: ")
                   + QString::number(v.StatusCode) + CRLF + QStringLiteral("Szöveg: ") + v.StatusText;
            TervixNaplo::NaplozHiba(Hiba);
            // Tells whether the gateway may hold the request despite the error. A status of 500 or
            // above, a timeout, a broken transfer or an oversized answer can all come after it was
            // received, so 503 gives -2 while 404 stays -1.
            const bool tarthatja = v.Ok() ? v.StatusCode >= 500
                                          : v.Error == TNetError::Timeout || v.Error == TNetError::Transfer
                                                || v.Error == TNetError::TooLarge;
            if (tarthatja)
                eredmeny = -2;
        } else {
            Valasz = CsakHead ? QStringLiteral("OK") : QString::fromUtf8(v.Body);
            // Masks both by value and by name: the token sent with the request, and one that the
            // answer itself brings.
            const QString naplozott = TokenNelkul(Maszkolt(Valasz, token));
            KliensNaplo << Vonal << QStringLiteral("Eredmény:") << naplozott << Vonal;
            eredmeny = 0;
            TervixNaplo::NaplozKodoltAdattal(QStringLiteral("Eredmény:"), naplozott);
        }
    } catch (const std::exception& e) {
        // Overrides a result already set, so an exception after the answer was read still counts
        // as a failure. The new text is added to whatever Hiba held.
        eredmeny = -1;
        const QString s = QStringLiteral("Ismeretlen HTTP hívási hiba: ") + ExceptionMessage(e);
        TervixNaplo::NaplozHiba(s);
        Hiba = (Hiba + CRLF + s).trimmed();
    }
    TervixNaplo::Naploz(QStringLiteral("QorVantá hívás vége."));
    return eredmeny;
}

// Tipus selects the extra member to take: "Token", "Szamla" or "Adoszam". Results are appended to
// Eredmeny as name=value texts. Any failure leaves as one exception with a common opening text,
// before Eredmeny has been touched.
bool NAVPortalValaszElemzes(const QString& Tipus, const QString& Valasz, QStringList& Eredmeny,
                            QStringList& KliensNaplo)
{
    TervixNaplo::Naploz(QStringLiteral("JSON elemzés."));
    // The token answer is logged with its token masked.
    QStringList lista;
    QString token;
    // Holds token by reference, so a value found after this line is masked in every later use as
    // well.
    const auto Naplozhato = [&token](const QString& s) { return TokenNelkul(Maszkolt(s, token)); };
    try {
        // Kept in a named variable because the reader only refers to the bytes.
        const QByteArray bajtok = Valasz.toUtf8();
        TJson j;
        if (!TJsonOlvaso(bajtok).Olvas(j))
            throw Exception(QStringLiteral("Az adathalmaz értelmezése nem sikerült!"));
        if (j.Tipus == TJson::Tomb)
            throw Exception(QStringLiteral("Az adathalmaz típusa nem az elvárt, hanem tömb!"));
        if (j.Tipus != TJson::Objektum)
            throw Exception(QStringLiteral("Az adathalmaz értelmezése nem sikerült!"));
        // Done before the answer is first logged, so that its token can be masked by value there
        // too.
        if (Tipus == QLatin1String("Token") && j.Tag(QStringLiteral("token")))
            token = j.Tag(QStringLiteral("token"))->Szovegkent();
        KliensNaplo << QStringLiteral("JSON elemzés.") + CRLF + Naplozhato(Valasz);
        // Both members are required in every kind of answer; the later steps decide by success.
        lista << QStringLiteral("status=") + Kotelezo(j, QStringLiteral("status"));
        lista << QStringLiteral("success=") + Kotelezo(j, QStringLiteral("success"));
        if (const TJson* r = j.Tag(QStringLiteral("requestId")))
            lista << QStringLiteral("requestId=") + r->Szovegkent();
        TervixNaplo::Naploz(QStringLiteral("Alap státuszok: ") + CRLF + lista.join(CRLF));
        QString hibak;
        // The reasons become one numbered text. An object with code A and message B is listed as
        // "1.)code = A" followed by the line "message = B". Each element gets a number, also one
        // that yields only a fixed text.
        if (const TJson* ok = j.Tag(QStringLiteral("reason")); ok && ok->Tipus == TJson::Tomb) {
            int n = 0;
            for (const TJson& e : ok->Elemek) {
                QString szoveg;
                if (e.Tipus == TJson::Objektum) {
                    for (const auto& t : e.Tagok)
                        szoveg += CRLF + t.first + QStringLiteral(" = ") + t.second.Szovegkent();
                } else if (e.Tipus == TJson::Tomb) {
                    szoveg = QStringLiteral("Ismeretlen hiba (a reason változó üres tömb)!");
                }
                if (szoveg.isEmpty())
                    szoveg = QStringLiteral("Ismeretlen hiba (a reason változó nem kinyerhető)!");
                hibak += CRLF + QString::number(++n) + QStringLiteral(".)") + szoveg.trimmed();
            }
            lista << QStringLiteral("hibak=") + hibak;
        }
        const bool siker = NAVErtek(lista, QStringLiteral("success")) == QLatin1String("true");
        // The token and the transaction number are demanded only from a successful answer, so a
        // refusal still returns normally with its reasons. A tax number answer is judged by the
        // absence of reasons instead of by success.
        if (Tipus == QLatin1String("Token") && siker)
            lista << QStringLiteral("token=") + Kotelezo(j, QStringLiteral("token"));
        else if (Tipus == QLatin1String("Szamla") && siker)
            lista << QStringLiteral("transactionId=") + Kotelezo(j, QStringLiteral("transactionId"));
        else if (Tipus == QLatin1String("Adoszam") && hibak.isEmpty())
            lista << QStringLiteral("taxpayerValidity=") + Kotelezo(j, QStringLiteral("taxpayerValidity"));
        TervixNaplo::NaplozKodoltAdattal(QStringLiteral("Eredmény:"), Naplozhato(lista.join(CRLF)));
    } catch (const std::exception& e) {
        // Covers the errors raised above as well: their message is wrapped, noted in the client
        // log and thrown on, so the caller has one kind of error to handle.
        const QString s = QStringLiteral("A JSON adathalmaz feldolgozás közben hiba történt. A hibaüzenet: ")
                          + ExceptionMessage(e);
        KliensNaplo << s;
        throw Exception(s);
    }
    // Reached only after complete processing. Entries are added, not replaced, and NAVErtek
    // returns the first match, so a list still holding an earlier answer would go on giving the
    // older values.
    Eredmeny << lista;
    TervixNaplo::Naploz(QStringLiteral("JSON elemzés vége."));
    KliensNaplo << QStringLiteral("JSON elemzés vége.") + CRLF + QStringLiteral("Az eredmény:") + CRLF
                       + Naplozhato(lista.join(CRLF));
    return false;
}

}  // namespace Tervix_NAV_2018
