/*
 * Answers SOAP calls on a local HTTPS port, so tests can check both what the link sent and how it
 * copes with the reply. A request is matched to a service by its path, checked for namespace,
 * action and encoding, recorded, and then answered from the maps of items, units, stores and
 * customers. One mutex covers the recorded calls, the sessions and the counters; the public maps
 * are written by the test directly, so set them between calls. DodezSuite saves the server's
 * address and logins as the program's settings before a test runs, and puts the log folder back
 * afterwards.
 */
#pragma once
// A stand-in of the Dodez interface server on loopback HTTPS: the five
// services under their paths, RPC/encoded with every scalar an xsd:string
// (Size and TimeOut xsd:int), the SOAP action "<namespace>#<operation>",
// sessions opened by StartSession for the system login and bound by
// InitPldDB to the company login, which every data call must carry. It
// records each call (service, operation, parameters, envelope), books the
// stock vouchers it is sent, and can hold an operation's answer back.

#include "interfaces/dodez/dodez_kapcsolodasi_info.h"
#include "interfaces/dodez/dodez_proxyk.h"

#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "tests/support/businesssuite.h"
#include "tests/support/httpsserver.h"

#include <QMap>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>

#include <pugixml.hpp>

namespace dodeztest {

inline constexpr const char* RendszerJelszo = "Rendszer-Jelszo-4411";
// Holds characters that XML must escape, so a login that matches after parsing, or a mask found in
// a log file, also covers the escaped form.
inline constexpr const char* CegJelszo = "Ceg<Jelszo>&91";

// One request that passed the namespace, action and encoding checks. A request refused by those
// leaves no entry, but one answered with a fault from Hibak or from the session rules does.
struct THivas {
    QString Szolgaltatas;   // the interface's name
    QString Muvelet;
    QMap<QString, QString> Parameterek;   // scalar parameters and TConn members as "Conn.DBPassword"
    QByteArray Boritek;
};

// The order of the branches is free, because a path ending in "_Kozos" does not end in the bare
// service name. What stands before the last slash is ignored, so the customer service can live
// under the common server's directory. Null means an unknown path, which the handler answers with
// 404.
inline const TSoapInterfaceReg* SzolgaltatasUtvonalon(const QByteArray& Path)
{
    if (Path.endsWith("/IL3sInterfaceSOAPServer"))
        return &DodezProxyk::IL3sInterfaceSOAPServer();
    if (Path.endsWith("/IL3sInterfaceSOAPServer_Kozos"))
        return &DodezProxyk::IL3sInterfaceSOAPServer_Kozos();
    if (Path.endsWith("/IL3sInterfaceSOAPServer_Keszlet"))
        return &DodezProxyk::IL3sInterfaceSOAPServer_Keszlet();
    if (Path.endsWith("/IL3sInterfaceSOAPServer_Cikk"))
        return &DodezProxyk::IL3sInterfaceSOAPServer_Cikk();
    if (Path.endsWith("/IL3sInterfaceSOAPServer_Ugyfel"))
        return &DodezProxyk::IL3sInterfaceSOAPServer_Ugyfel();
    return nullptr;
}

// What breaks the RPC/encoded rules in a request; empty when none.
inline QString KodolasiHiba(pugi::xml_node n)
{
    // Goes through the child elements in document order and returns the first problem, descending
    // into records and arrays before moving to the next sibling.
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        // pugixml does not resolve namespaces, so the attribute is found only under the literal
        // prefix "xsi".
        const QString type = QString::fromUtf8(c.attribute("xsi:type").value());
        if (type.isEmpty())
            return QStringLiteral("no xsi:type on ") + QString::fromUtf8(c.name());
        // An element without children counts as a scalar, so an empty value must still carry its
        // scalar type.
        const bool elemi = !c.first_child() || c.first_child().type() == pugi::node_pcdata;
        const QString nev = QString::fromUtf8(c.name());
        if (type == QLatin1String("SOAP-ENC:Array") || (!elemi && type != QLatin1String("xsd:string"))) {
            const QString belso = KodolasiHiba(c);
            if (!belso.isEmpty())
                return belso;
            continue;
        }
        // Only these two names must be integers: a Size typed xsd:string gives "Size is
        // xsd:string". The TConn exception lets an empty login record through, which counts as a
        // scalar here.
        const bool egesz = nev == QLatin1String("Size") || nev == QLatin1String("TimeOut");
        if (elemi && type != (egesz ? QLatin1String("xsd:int") : QLatin1String("xsd:string"))
            && !type.endsWith(QLatin1String(":TConn")))
            return QStringLiteral("%1 is %2").arg(nev, type);
    }
    return {};
}

inline QByteArray Boritek(const QString& Namespace, const QString& Muvelet, const QString& Visszaad)
{
    // Visszaad is inserted as ready XML, so its values must be escaped already, as Mezok does. For
    // GetRaktarak the wrapper element becomes NS1:GetRaktarakResponse.
    return ("<?xml version=\"1.0\" encoding=\"utf-8\"?><SOAP-ENV:Envelope "
            "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Body "
            "SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><NS1:"
            + Muvelet + "Response xmlns:NS1=\"" + Namespace + "\"><return>" + Visszaad + "</return></NS1:" + Muvelet
            + "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>")
        .toUtf8();
}

// "<k xsi:type="xsd:string">v</k>..." of the pairs.
inline QString Mezok(std::initializer_list<std::pair<const char*, QString>> Parok)
{
    // Values are escaped, names are not, so names must be plain element names. Both go into one
    // arg call, which replaces in a single pass, so a value that itself contains "%1" stays as it
    // is.
    QString s;
    for (const auto& [k, v] : Parok)
        s += QStringLiteral("<%1 xsi:type=\"xsd:string\">%2</%1>").arg(QString::fromLatin1(k), v.toHtmlEscaped());
    return s;
}

inline QString Lista(const QString& Elem, const QStringList& Sorok, const QString& Tag = QStringLiteral("Data"))
{
    // Two rows of TRaktarRemotable give the array type "NS2:TRaktarRemotable[2]". The rows are
    // ready XML and are appended after the arg calls, so a percent sign in them is not taken for a
    // placeholder.
    QString s = QStringLiteral("<%3 xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:%1[%2]\">")
                    .arg(Elem)
                    .arg(Sorok.size())
                    .arg(Tag);
    for (const QString& r : Sorok)
        s += QStringLiteral("<item>") + r + QStringLiteral("</item>");
    return s + QStringLiteral("</") + Tag + QLatin1Char('>');
}

inline QByteArray Hiba(const QString& Szoveg)
{
    // The text is escaped because tests put passwords with markup characters into it; unescaped,
    // the client would get a broken document instead of a fault.
    return ("<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
            "<SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>"
            + Szoveg.toHtmlEscaped() + "</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>")
        .toUtf8();
}

// A session id enters FMunkamenetek at StartSession and FKotott at InitPldDB, and leaves both at
// CloseSession. Data calls need it in both.
class TDodezServer {
public:
    // Items of the stand-in: Dodez item code -> (id, unit ids); units: id -> name.
    struct TCikk {
        // Ids are kept as text and sent unchanged, so a test can plant one that is not a number.
        QString ID, Nev;
        QStringList Egysegek;
    };
    QMap<QString, TCikk> Cikkek;
    QMap<QString, QString> Egysegek;
    QMap<QString, QString> Raktarak;   // code -> id
    QMap<QString, QString> Ugyfelek;   // code -> id
    // Operations whose answer waits this long (ms) after the work is done.
    QMap<QString, int> Kesleltetes;
    // Operations answered with a fault.
    QMap<QString, QString> Hibak;
    // Operations answered with this "return" text instead of their own.
    QMap<QString, QString> Valaszok;

    TDodezServer()
    {
        // One handler takes all POST requests, and the path is examined inside it. The lambda
        // keeps this object's address, so the object must not move.
        FServer.Handle("POST", "*", [this](const tvxtest::THttpsRequest& r) { return Kiszolgalas(r); });
    }

    QString AlapURL() const
    {
        // The service paths in the settings begin with a slash, so the one at the end of the base
        // address is cut off.
        QString u = FServer.Url(QStringLiteral("/"));
        u.chop(1);
        return u;
    }
    QList<THivas> Hivasok()
    {
        // Hands out a copy, so the caller can walk the list without the lock while further calls
        // arrive.
        QMutexLocker l(&FMutex);
        return FHivasok;
    }
    QStringList Muveletek()
    {
        // Takes no lock of its own: Hivasok does, and a QMutex cannot be locked twice by one
        // thread.
        QStringList s;
        for (const THivas& h : Hivasok())
            s << h.Muvelet;
        return s;
    }
    void Torles()
    {
        // Drops only the recorded calls. Sessions, the voucher count and the prepared answers
        // stay, so session and voucher numbers go on counting.
        QMutexLocker l(&FMutex);
        FHivasok.clear();
    }
    int Konyvelt()
    {
        // Counts the inserts that were carried out. One answered from Hibak or Valaszok is not
        // among them.
        QMutexLocker l(&FMutex);
        return FKonyvelt;
    }
    int NyitottMunkamenetek()
    {
        QMutexLocker l(&FMutex);
        return int(FMunkamenetek.size());
    }

private:
    tvxtest::THttpsReply Kiszolgalas(const tvxtest::THttpsRequest& r)
    {
        const TSoapInterfaceReg* I = SzolgaltatasUtvonalon(r.Path);
        const auto fault = [](const QString& s) { return tvxtest::THttpsReply::Text(500, Hiba(s), "text/xml; charset=utf-8"); };
        if (!I)
            return tvxtest::THttpsReply::Text(404, "no service");
        pugi::xml_document doc;
        if (!doc.load_buffer(r.Body.constData(), size_t(r.Body.size())))
            return fault(QStringLiteral("not XML"));
        pugi::xml_node body = soapxml::Child(doc.document_element(), "Body");
        pugi::xml_node opNode;
        // The operation is the first element in the body; text and comments before it are skipped.
        for (pugi::xml_node c = body.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element) {
                opNode = c;
                break;
            }
        const QString muvelet = soapxml::LocalName(opNode);
        const QString prefix = QString::fromUtf8(opNode.name()).section(QLatin1Char(':'), 0, 0);
        // The prefix is resolved by hand: for "NS1:GetCikkek" the attribute "xmlns:NS1" is read
        // from the envelope element. A declaration placed on the operation itself would not be
        // found.
        if (QString::fromUtf8(doc.document_element().attribute(("xmlns:" + prefix.toUtf8()).constData()).value()) != I->Namespace)
            return fault(QStringLiteral("namespace"));
        // The quotes are part of the expected header value, so an unquoted action is refused.
        if (r.Header("SOAPAction") != "\"" + (I->Namespace + QLatin1Char('#') + muvelet).toUtf8() + "\"")
            return fault(QStringLiteral("action ") + QString::fromUtf8(r.Header("SOAPAction")));
        if (QString::fromUtf8(opNode.attribute("s:encodingStyle").value()) != QLatin1String("http://schemas.xmlsoap.org/soap/encoding/"))
            return fault(QStringLiteral("not encoded"));
        const QString kodolas = KodolasiHiba(opNode);
        if (!kodolas.isEmpty())
            return fault(kodolas);
        THivas h{I->Name, muvelet, {}, r.Body};
        for (pugi::xml_node c = opNode.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element)
                continue;
            const QString n = QString::fromUtf8(c.name());
            // Login records are flattened: DBPassword inside L3sConn is stored as
            // "L3sConn.DBPassword". For nested data such as voucher lines, tests read the raw
            // envelope instead.
            if (n.endsWith(QLatin1String("Conn")) || n == QLatin1String("ConnPld"))
                for (pugi::xml_node m = c.first_child(); m; m = m.next_sibling())
                    h.Parameterek[n + QLatin1Char('.') + QString::fromUtf8(m.name())] = soapxml::Text(m);
            else
                h.Parameterek[n] = soapxml::Text(c);
        }
        QString valasz;
        int kesleltetes = 0;
        {
            QMutexLocker l(&FMutex);
            // Recorded before the fault look-up, so a test can also see the calls it told the
            // server to refuse.
            FHivasok << h;
            kesleltetes = Kesleltetes.value(muvelet);
            if (Hibak.contains(muvelet))
                return fault(Hibak.value(muvelet));
            // A prepared answer replaces the whole operation: no session check is made, no session
            // is opened and no voucher is counted.
            valasz = Valaszok.contains(muvelet) ? Valaszok.value(muvelet) : Muvelet(muvelet, h.Parameterek);
        }
        if (valasz.startsWith(QLatin1String("FAULT:")))
            return fault(valasz.mid(6));
        tvxtest::THttpsReply reply =
            tvxtest::THttpsReply::Text(200, Boritek(I->Namespace, muvelet, valasz), "text/xml; charset=utf-8");
        // The delay is set after the work is done, so a client that stops waiting leaves a voucher
        // that is already booked. Faults return earlier and are not delayed.
        reply.DelayMs = kesleltetes;
        return reply;
    }

    // Under the lock.
    QString Muvelet(const QString& m, const QMap<QString, QString>& p)
    {
        const QString session = p.value(QStringLiteral("SessionID"));
        if (m == QLatin1String("StartSession")) {
            // A wrong system password comes back as a filled Msg in a normal answer, while a wrong
            // company password below is a SOAP fault. The link has to handle both forms.
            if (p.value(QStringLiteral("L3sConn.DBPassword")) != QLatin1String(RendszerJelszo))
                return Mezok({{"Msg", QStringLiteral("Hibás bejelentkezés")}});
            const QString id = QStringLiteral("SESS-%1").arg(++FSzamlalo);
            FMunkamenetek.insert(id);
            return Mezok({{"Msg", QString()}}) + QStringLiteral("<Data>") + Mezok({{"SessionID", id}}) + QStringLiteral("</Data>");
        }
        if (!FMunkamenetek.contains(session))
            return QStringLiteral("FAULT:Ismeretlen munkamenet: ") + session;
        if (m == QLatin1String("CloseSession")) {
            FMunkamenetek.remove(session);
            FKotott.remove(session);
            return Mezok({{"Msg", QString()}});
        }
        if (m == QLatin1String("InitPldDB")) {
            if (p.value(QStringLiteral("ConnPld.DBPassword")) != QLatin1String(CegJelszo))
                return QStringLiteral("FAULT:Hibás cég adatbázis jelszó");
            FKotott.insert(session);
            return Mezok({{"Msg", QString()}}) + QStringLiteral("<Data>") + Mezok({{"Nev", QStringLiteral("Koravex")}})
                   + QStringLiteral("</Data>");
        }
        if (m == QLatin1String("SetWarningBehavior"))
            return Mezok({{"Msg", QString()}}) + QStringLiteral("<Data>") + Mezok({{"WarningBehavior", p.value(QStringLiteral("WB"))}})
                   + QStringLiteral("</Data>");
        // Data calls: the bound session and the company login.
        if (!FKotott.contains(session) || p.value(QStringLiteral("Conn.DBPassword")) != QLatin1String(CegJelszo))
            return QStringLiteral("FAULT:Nincs cég adatbázis kapcsolat");
        const QString mezo = p.value(QStringLiteral("Mezo"));
        // The search syntax: a backslash takes the next character as it is.
        QString ertek;
        const QString nyers = p.value(QStringLiteral("Ertek"));
        for (qsizetype i = 0; i < nyers.size(); ++i) {
            // Traced: AB\_% becomes AB_ with the prefix mark, while 12\-3\% becomes 12-3% without
            // it, since the escaped percent sign is taken over as an ordinary character. A lone
            // backslash at the end is kept.
            if (nyers[i] == u'\\' && i + 1 < nyers.size())
                ertek += nyers[++i];
            else if (nyers[i] == u'%' && i + 1 == nyers.size())
                ertek += QStringLiteral("\x01");
            else
                ertek += nyers[i];
        }
        // A trailing unescaped "%" asks for a prefix match.
        const bool elotag = ertek.endsWith(QChar(1));
        if (elotag)
            ertek.chop(1);
        const QString ok = Mezok({{"Msg", QString()}});
        if (m == QLatin1String("GetCikkek")) {
            QStringList sorok;
            for (auto it = Cikkek.cbegin(); it != Cikkek.cend(); ++it) {
                // A search by C.ID compares the id exactly; other fields compare the item code,
                // and only there does the prefix mark count.
                const bool talal = mezo == QLatin1String("C.ID") ? it->ID == ertek
                                   : elotag                          ? it.key().startsWith(ertek)
                                                                     : it.key() == ertek;
                if (!talal)
                    continue;
                QStringList me;
                int poz = 0;
                // Braced lists are evaluated from left to right, so the first unit gets ID 100
                // with Poz 1, the second ID 101 with Poz 2.
                for (const QString& e : it->Egysegek)
                    me << Mezok({{"ID", QString::number(100 + poz)}, {"Poz", QString::number(++poz)}, {"Mert_ID", e},
                                 {"Szorzo", QStringLiteral("1,5")}});
                sorok << Mezok({{"ID", it->ID}, {"Kod", it.key()}, {"Nev", it->Nev}, {"Csop_ID", QStringLiteral("7")}})
                             + Lista(QStringLiteral("TCikkMertekegysegRemotable"), me, QStringLiteral("Mertekegysegek"));
            }
            return ok + Lista(QStringLiteral("TCikkRemotable"), sorok);
        }
        if (m == QLatin1String("GetMertekegyseg")) {
            const QString id = p.value(QStringLiteral("ID"));
            if (!Egysegek.contains(id))
                return ok;
            return ok + QStringLiteral("<Data>") + Mezok({{"ID", id}, {"Kod", Egysegek.value(id)}, {"Nev", Egysegek.value(id)}})
                   + QStringLiteral("</Data>");
        }
        if (m == QLatin1String("GetRaktarak")) {
            QStringList sorok;
            // Stores are found only by exact code; the prefix mark has no effect here.
            if (Raktarak.contains(ertek))
                sorok << Mezok({{"ID", Raktarak.value(ertek)}, {"Kod", ertek}});
            return ok + Lista(QStringLiteral("TRaktarRemotable"), sorok);
        }
        if (m == QLatin1String("GetUgyfelek")) {
            QStringList sorok;
            // Mezo is not looked at: whichever field the client names, the value is compared with
            // the customer code.
            for (auto it = Ugyfelek.cbegin(); it != Ugyfelek.cend(); ++it)
                if (it.key() == ertek || (elotag && it.key().startsWith(ertek)))
                    sorok << Mezok({{"ID", it.value()}, {"Kod", it.key()}, {"Megn", QStringLiteral("Ügyfél ") + it.key()},
                                    {"Adoszam", QStringLiteral("12345678-2-42")}});
            return ok + Lista(QStringLiteral("TUgyfelRemotable"), sorok);
        }
        if (m == QLatin1String("InsertKeszletBizonylat")) {
            ++FKonyvelt;
            return ok + Lista(QStringLiteral("TKeszletBizonylatIDRemotable"), {Mezok({{"id", QString::number(5000 + FKonyvelt)}})});
        }
        // Operations without a branch of their own, such as GetSzamlak, succeed with an empty Msg
        // and no Data, which the client reads as a list without rows.
        return ok;
    }

    tvxtest::THttpsServer FServer;
    QMutex FMutex;
    QList<THivas> FHivasok;
    QSet<QString> FMunkamenetek, FKotott;
    int FSzamlalo = 0;
    int FKonyvelt = 0;
};

// The program state a Dodez suite needs: the installation, the user, a log
// folder of its own and the link's settings pointing at the stand-in.
class DodezSuite : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        Db().Truncate({QStringLiteral("dodez_bizonylat_feladas")});
        FOldFolder = TervixNaplo::NaploBeallitasok().NaploUtvonal;
        TervixNaplo::NaploBeallitasok().NaploUtvonal = FLog.path();
        TervixNaplo::NaploPufferbeIs(true, true);
        TDodez_Kapcsolodasi_Info i;
        // The stored settings are loaded first and only the connection fields replaced, so the
        // save writes the others back as they were.
        i.LoadFromDB();
        i.AlapURL = FServer.AlapURL();
        i.ConDBAlias = QStringLiteral("KORAVEX_CEG");
        i.ConDBPwd = QString::fromUtf8(CegJelszo);
        i.DbPwd = QString::fromLatin1(RendszerJelszo);
        i.CAFajl = tvxtest::TTestCa::Default().CaFile();
        i.SaveToDB();
    }
    void TearDown() override
    {
        // Buffering ends while the log folder is still the temporary one; only then is the old
        // folder set again.
        TervixNaplo::NaploPufferbeIs(false, true);
        TervixNaplo::NaploBeallitasok().NaploUtvonal = FOldFolder;
    }

    tvxtest::TInstallationScope FNyomda{364};
    tvxtest::TUserScope FUser{951, QStringLiteral("Teszt Dóra")};
    QTemporaryDir FLog;
    QString FOldFolder;
    TDodezServer FServer;
};

}  // namespace dodeztest
