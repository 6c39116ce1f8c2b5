/*
 * Reports an invoice to the NAV online invoice system, or records that it need not be reported,
 * and keeps each attempt's state in the database. NAVOnlineSzamlaFeladas drives the path through
 * NAVSzamlaFeladasNaplozva and InvoicePostToNAV, which generates the XML, down to NAVSzamlaKuldes,
 * which writes the attempt. Outside 3.0 the gateway is called in the order tax number check,
 * token, invoice; under 3.0 the attempt is only written. NAVSzamlaRogzitesMentesben takes the 3.0
 * path as part of a save, and PartnerNAVEllenorzes checks an invoice's data without sending it.
 * The stored state decides whether the user is asked before another send.
 */
#include "invoicing/nav/navfeladas.h"

#include "base/kxsystools.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixrovid.h"
#include "invoicing/data/szdata.h"
#include "invoicing/data/tervixszamladata.h"
#include "invoicing/nav/nav2018.h"
#include "invoicing/nav/navgenerator.h"
#include "invoicing/nav/navportal.h"
#include "invoicing/nav/navsegedek.h"
#include "invoicing/nav/tervixnav2018.h"
#include "invoicing/output/eszamlaelado.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/os/processes.h"


#include <memory>

namespace Tervix_NAV_2018 {

using kxsystools::BoolToYesNo;

namespace {

using TervixRovid::CRLF;

// The connection shared by the queries here. Throwing when there is none lets callers use the
// result without a null test; inside a try block the error becomes part of that function's own
// error text.
TPgConnection* NavKapcsolat()
{
    if (!GlobalPgConnection)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat!"));
    return GlobalPgConnection.data();
}

// Asks the database, so the rows of different client machines share one clock. In PostgreSQL
// localtimestamp is the start time of the running transaction: two calls inside one transaction
// give the same value, while outside a transaction each call gives a fresh one.
QDateTime SzerverIdo() { return NavKapcsolat()->QueryValue(QStringLiteral("select localtimestamp")).toDateTime(); }

// Display text for logs and questions, to the second. An invalid time gives an empty string.
QString IdoSzoveg(const QDateTime& t) { return t.toString(QStringLiteral("yyyy.MM.dd. HH:mm:ss")); }

void FeladasUzen(const QString& Szoveg)
{
    if (NAV_2018::NAVUzenetProc)
        NAV_2018::NAVUzenetProc(Szoveg);
    else
        TervixNaplo::Naploz(Szoveg);
}

// A line into the client log and the program log.
void Sor(QStringList& Naplo, const QString& Szoveg)
{
    // Code that appends to the list with << instead of calling this leaves the line out of the
    // program log, which is how the token request and the list of invoice parameters are written.
    Naplo << Szoveg;
    TervixNaplo::Naploz(Szoveg);
}

QString Dupla(const QString& s) { return u'"' + s + u'"'; }

// A reporting attempt's row: who, which invoice, the decision and its
// reason; every time column the server's time.
TNav_trans_mezok Kiserlet(int Nyomda, int Ceg, int User, int SzamlaKod, const QString& Szamlaszam,
                          const QDateTime& Most, bool Feladando, const QString& Indok, bool Teszt,
                          const QString& Verzio, const QString& Muvelet)
{
    // Leaves statusz empty on purpose of its callers: each must set it before the insert, as the
    // state is what tells a record of "nothing to send" from an attempt to send. NAVSzamlaKuldes
    // also adds the XML, the supplier's tax number and the related invoice.
    TNav_trans_mezok m;
    m.nyomda_kod = Nyomda;
    m.ceg_kod = Ceg;
    m.user_kod = User;
    m.szamfo_kod = SzamlaKod;
    m.szamlaszam = Szamlaszam;
    m.x_ins_user = m.x_mod_user = User;
    // One value for all four columns, so a new row has equal insert, change, query and send times.
    m.x_ins_date = m.x_mod_date = m.utolso_lekerdezes_ideje = m.kuldesideje = Most;
    m.feladando = Feladando;
    m.feladas_indoka = Indok;
    m.teszt_feladas = Teszt;
    m.verzio = Verzio;
    m.muvelet = Muvelet;
    return m;
}

// The latest 2.0 attempt of the invoice left open after its post (outcome
// unknown); 0 when there is none.
int NyitottKiserlet(int SzamlaKod, bool Teszt)
{
    // The outer coalesce turns "no such row" into 0, so the result needs no null test. The inner
    // one makes a row with a null version count as not 3.0. Test and live attempts are looked up
    // apart: an open test attempt does not hold up a live one.
    return NavKapcsolat()
        ->QueryValue(QStringLiteral("select coalesce((select kod from nav_trans where szamfo_kod = $1 and"
                                    " teszt_feladas = $2 and feladando and statusz = 'bekuldve' and"
                                    " coalesce(verzio, '') <> '3.0' order by kod desc limit 1), 0)"),
                     {SzamlaKod, Teszt})
        .toInt();
}

// Asks before a new 2.0 attempt while an earlier one is open; a yes closes
// the old one. False: nothing may be sent.
bool IsmeretlenUtanMehet(int SzamlaKod, bool Teszt, int User, QString& Hibak, QStringList& KliensNaplo)
{
    // The key is kept because the old row is needed three times below: for its send time in the
    // question, for closing it, and for the version of its history row.
    const int regi = NyitottKiserlet(SzamlaKod, Teszt);
    if (regi == 0)
        return true;
    const QDateTime mikor =
        NavKapcsolat()->QueryValue(QStringLiteral("select kuldesideje from nav_trans where kod = $1"), {regi}).toDateTime();
    const QString kerdes =
        QStringLiteral("A számla egy korábbi beküldésének (") + IdoSzoveg(mikor)
        + QStringLiteral(") eredménye ismeretlen: a NAV-hoz eljuthatott.") + CRLF
        + QStringLiteral("Ha most újra beküldi, a számla kétszer kerülhet a NAV rendszerébe. Előbb ellenőrizze a NAV"
                         " Online Számla felületén, hogy a számla megérkezett-e!")
        + CRLF + QStringLiteral("Biztosan újra beküldi a számlát?");
    // With no question handler installed the answer counts as no. A run without a user therefore
    // refuses the second send instead of risking the invoice being reported twice.
    if (!(NAVKerdesProc && NAVKerdesProc(kerdes))) {
        Hibak = QStringLiteral("A számla egy korábbi beküldésének eredménye ismeretlen, ezért nem küldtük be újra.");
        Sor(KliensNaplo, Hibak);
        return false;
    }
    const QString indok = QStringLiteral("Ismeretlen eredményű beküldés; a felhasználó új beküldést kért.");
    Sor(KliensNaplo, indok);
    // Moving the row out of "bekuldve" is what takes it out of NyitottKiserlet's result; without
    // it the same question would come up again at the next attempt. The history row that follows
    // records that the user chose this, not that the gateway answered.
    NAVTranzRekordModositas(regi, QStringLiteral("bekuldesihiba"), QString());
    TNav_trans_hist_mezok h;
    h.trans_kod = regi;
    h.x_ins_user = User;
    h.x_ins_date = h.kuldesideje = h.valaszideje = SzerverIdo();
    h.statusz = QStringLiteral("bekuldesihiba");
    h.statuszindok = indok;
    // The version comes from the old row, since this history row belongs to that attempt and not
    // to the one about to start.
    h.verzio = NavKapcsolat()->QueryValue(QStringLiteral("select coalesce(verzio, '') from nav_trans where kod = $1"),
                                          {regi}).toString();
    NAVTranzHistRekordLetrehozas(h);
    return true;
}

}  // namespace

// The query returns a timestamp without a zone whose digits are already UTC. setTimeSpec only
// relabels it and keeps the digits: 10:00 stays 10:00 but now means UTC. Without the relabelling
// Qt would treat it as local time, and a later conversion would shift it by the zone offset.
QDateTime NAVUTCIdo()
{
    QDateTime t = NavKapcsolat()->QueryValue(QStringLiteral("select now() at time zone 'UTC'")).toDateTime();
    t.setTimeSpec(Qt::UTC);
    return t;
}

QString NAVEnv(bool Teszt) { return Teszt ? QStringLiteral("test") : QStringLiteral("live"); }

// Writes a row with feladando false and the state "nembekuldendo", so NyitottKiserlet, which asks
// for feladando, does not see it. A standard exception is not passed on: it is logged, put into
// Hiba and answered with false. Szamlaszam is set after the insert, so on failure it keeps what
// the caller had in it.
bool NAVNemBekuldendoRogzites(int SzamlaKod, int Nyomda, int Ceg, int User, const QString& Indok, bool Teszt,
                              QString& Szamlaszam, QString& Hiba, const QString& Verzio, const QString& Muvelet)
{
    Hiba.clear();
    try {
        TervixNaplo::Naploz(QStringLiteral("Nem beküldendő számla rögzítés kezdete. Kód:") + QString::number(SzamlaKod));
        TervixNaplo::Naploz(QStringLiteral("Számla megnyitása."));
        TTervixKimenoSzamlaData sz;
        // The invoice is opened to get its number, which is stored in the row next to its key.
        sz.Megnyitas2(SzamlaKod);
        const QDateTime most = SzerverIdo();
        TervixNaplo::Naploz(QStringLiteral("Szerver idő: ") + IdoSzoveg(most));
        TervixNaplo::Naploz(QStringLiteral("Tranzakciós rekordok beszúrása."));
        TNav_trans_mezok m = Kiserlet(Nyomda, Ceg, User, SzamlaKod, sz.daSzamlaszam(), most, false, Indok, Teszt,
                                      Verzio, Muvelet);
        m.statusz = QStringLiteral("nembekuldendo");
        NAVTranzRekordLetrehozas(m);
        Szamlaszam = m.szamlaszam;
        TervixNaplo::Naploz(QStringLiteral("Nem beküldendő számla rögzítés vége."));
        return true;
    } catch (const std::exception& e) {
        Hiba = QStringLiteral("Hiba történt a számla állapot (nem beküldendő) adatbázisba jegyzése során. A hibaüzenet:")
               + CRLF + ExceptionMessage(e);
        TervixNaplo::NaplozHiba(Hiba);
        return false;
    }
}

// True means a non-empty token was received. It takes a transport result of 0, then status "200"
// and success "true" in the parsed answer, then a token with content; at any other outcome Token
// is empty and Hiba has the reason. NAVSzamlaKuldes needs the token for versions other than 3.0.
bool NAVTokenKeres(int Nyomda, int Ceg, int User, const QString& Adoszam, int DebugSzint, QString& Token,
                   QString& Hiba, QStringList& KliensNaplo, bool Teszt, const QString& Verzio)
{
    Token.clear();
    Hiba.clear();
    bool eredmeny = false;
    try {
        // Inside the try block because SzerverIdo queries the database: a lost connection then
        // ends in Hiba like any other failure.
        KliensNaplo << IdoSzoveg(SzerverIdo()) + QStringLiteral(" - NAV token kérése QorVantától.");
        KliensNaplo << QStringLiteral("Paraméterek:") + CRLF + QStringLiteral("Aktív cég: ") + QString::number(Ceg) + CRLF
                           + QStringLiteral("Adószám: ") + Adoszam;
        const QStringList mezok = {QStringLiteral("nyomda_id=") + QString::number(Nyomda),
                                   QStringLiteral("ceg_kod=") + QString::number(Ceg),
                                   QStringLiteral("user_kod=") + QString::number(User),
                                   QStringLiteral("adoszam=") + Adoszam,
                                   QStringLiteral("debug=") + QString::number(DebugSzint),
                                   QStringLiteral("env=") + NAVEnv(Teszt)};
        QString valasz, hiba;
        // A non-zero result means there is no answer to parse, and the text is in the local hiba.
        // Zero says only that an answer came; whether it grants a token is decided from its
        // fields.
        if (NAVPortalHivas(NAVPortalElotag(Verzio) + QStringLiteral("/token"), mezok, valasz, hiba, KliensNaplo, false)
            != 0) {
            Hiba = QStringLiteral("A QorVantá a következő hibát adta:") + hiba;
        } else {
            QStringList lista;
            NAVPortalValaszElemzes(QStringLiteral("Token"), valasz, lista, KliensNaplo);
            if (NAVErtek(lista, QStringLiteral("status")) != QLatin1String("200")
                || NAVErtek(lista, QStringLiteral("success")) != QLatin1String("true")) {
                Hiba = (QStringLiteral("A NAV szervere a következő hibát dobta: ") + NAVErtek(lista, QStringLiteral("status"))
                        + CRLF + NAVErtek(lista, QStringLiteral("hibak")))
                           .trimmed();
            } else {
                Token = NAVErtek(lista, QStringLiteral("token"));
                // This throw lands in the handler just below, so an empty token is logged and
                // reported like an unexpected error.
                if (Token.isEmpty())
                    throw Exception(QStringLiteral("A kapott token üres!"));
                // The mask is written in place of the token, so the token's value does not get
                // into the client log here.
                KliensNaplo << QStringLiteral("Sikeres token kérés: ") + NAVTokenMaszk;
                eredmeny = true;
            }
        }
    } catch (const std::exception& e) {
        const QString s = QStringLiteral("Ismeretlen token kérési hiba: ") + ExceptionMessage(e);
        KliensNaplo << s;
        TervixNaplo::NaplozHiba(s);
        // The trim removes the leading line break when Hiba was empty: "" and "x" give "x", while
        // "a" and "x" give "a", a line break and "x". The other handlers here join their texts the
        // same way.
        Hiba = (Hiba + CRLF + s).trimmed();
        Token.clear();
        eredmeny = false;
    }
    KliensNaplo << QStringLiteral("NAV token kérés vége.");
    return eredmeny;
}

namespace {

// The attempt's history rows: each with the time of the last answer.
struct TKuldesTortenet {
    int Kod;
    int User;
    // Held by reference, as is Verzio: the object must not outlive the strings it was built from.
    // NAVSzamlaKuldes builds it from its own parameters and uses it within the same call.
    const QString& Xml;
    const QString& Verzio;
    // Not const, unlike the call operator's view of it: NAVSzamlaKuldes replaces it once the
    // gateway has answered, so later rows carry the time of the answer and earlier ones the time
    // of the start.
    QDateTime Most;

    void operator()(const QString& Statusz, const QString& Indok, const QString& Valasz) const
    {
        TNav_trans_hist_mezok h;
        h.trans_kod = Kod;
        h.x_ins_user = User;
        h.x_ins_date = h.kuldesideje = h.valaszideje = Most;
        h.statusz = Statusz;
        h.statuszindok = Indok;
        // The full XML goes into every history row, so each state can be read together with the
        // document it applied to.
        h.kuldottxml = Xml;
        h.valaszxml = Valasz;
        h.verzio = Verzio;
        NAVTranzHistRekordLetrehozas(h);
    }
};

// The gateway's invoice path of an operation.
QString PortalUt(const QString& Muvelet)
{
    // The comparison is case-sensitive, and an operation that is none of the three gives an empty
    // string. A new operation needs its path added here.
    if (Muvelet == QLatin1String("CREATE"))
        return QStringLiteral("/invoice/create");
    if (Muvelet == QLatin1String("STORNO"))
        return QStringLiteral("/invoice/storno");
    if (Muvelet == QLatin1String("MODIFY"))
        return QStringLiteral("/invoice/modify");
    return QString();
}

// What the gateway's answer (HTTP result h) makes of the attempt: its
// state, history row and the result code.
int PortalValasz(int h, const QString& valasz, const QString& hiba, const TKuldesTortenet& Tortenet,
                 QString& Hibak, QString& TranzID, QStringList& KliensNaplo)
{
    // A copy under another name, because the lambda below has a parameter called Kod that means
    // the result code and not the row's key.
    const int kod = Tortenet.Kod;
    // Result codes: 0 accepted with a transaction id, 1 answered with success but without an id, 2
    // outcome unknown, 255 any other failure. InvoicePostToNAV tells only 0 from the rest; whether
    // a failure left the outcome open is read back from the row's state.
    int eredmeny = 255;
    // The one way to close an attempt as failed: error text, row state, history row and result
    // code are set together so they cannot disagree. After it the attempt is no longer open, and a
    // new send needs no question.
    const auto Hibas = [&](const QString& Szoveg, int Kod) {
        Hibak = Szoveg;
        NAVTranzRekordModositas(kod, QStringLiteral("bekuldesihiba"), QString());
        Tortenet(QStringLiteral("bekuldesihiba"), Szoveg, valasz);
        eredmeny = Kod;
    };
    if (h == -2) {
        // The gateway may have forwarded it: the row stays open.
        Hibak = NAVIsmeretlenEredmeny + CRLF + QStringLiteral("A hibaüzenet:") + hiba;
        // Only a history row is added. The attempt's own state was set to "bekuldve" before the
        // post and must stay so, or NyitottKiserlet would not find it and the next send would go
        // out without asking.
        Tortenet(QStringLiteral("bekuldve"), Hibak, valasz);
        eredmeny = 2;
    } else if (h != 0) {
        Hibas(QStringLiteral("Hiba történt a QorVantá hívása közben. A hibaüzenet:") + hiba, 255);
    } else {
        QStringList lista;
        NAVPortalValaszElemzes(QStringLiteral("Szamla"), valasz, lista, KliensNaplo);
        const QString status = NAVErtek(lista, QStringLiteral("status"));
        const QString hibaLista = NAVErtek(lista, QStringLiteral("hibak")).trimmed();
        const QString id = NAVErtek(lista, QStringLiteral("transactionId"));
        // The status is tested before success, and both before the id, so an id in an answer that
        // reports an error is not taken as acceptance.
        if (status != QLatin1String("200")) {
            Hibas(QStringLiteral("A NAV szervere az alábbi hibát küldte a QorVantának! Hibaüzenet:") + CRLF + status
                      + hibaLista,
                  255);
        } else if (NAVErtek(lista, QStringLiteral("success")) != QLatin1String("true")) {
            Hibas(QStringLiteral("A NAV szervere az alábbi hibát küldte a QorVantának! Hibaüzenet: ") + CRLF
                      + hibaLista,
                  255);
        } else if (!id.isEmpty()) {
            KliensNaplo << QStringLiteral("Tranzakció azo: ") + id << QStringLiteral(" - rendben.");
            // The id is stored with the new state in one call. In the history row it takes the
            // place of the reason text.
            NAVTranzRekordModositas(kod, QStringLiteral("befogadva"), id);
            Tortenet(QStringLiteral("befogadva"), id, valasz);
            // Set after both database writes: if one of them throws, the caller gets no id and the
            // handler in NAVSzamlaKuldes reports the failure.
            TranzID = id;
            eredmeny = 0;
        } else {
            Hibas(QStringLiteral("A NAV tranzakció ID üres, vagy nem jött létre!"), 1);
        }
    }
    return eredmeny;
}

}  // namespace

// Writes the attempt and, for versions other than 3.0, posts the invoice. The states run
// "bekuldendo", then "bekuldve", then "befogadva" or "bekuldesihiba"; under 3.0 the row stays at
// the first and the call returns 0 with an empty TranzID. Other versions return PortalValasz's
// codes. Standard exceptions become 255 with the text in Hibak, so a caller that must not go on
// has to test the result.
int NAVSzamlaKuldes(const QString& Token, const QString& Indok, int Nyomda, int Ceg, int User,
                    const QString& Szamlaszam, const QString& Adoszam, int SzamlaKod, const QString& Xml,
                    int DebugSzint, QString& Hibak, QString& TranzID, bool Teszt, QStringList& KliensNaplo,
                    const QString& Muvelet, const QString& Verzio, const QString& Kapcsoltszamla)
{
    Hibak.clear();
    TranzID.clear();
    // Starts as a failure, so a path that never reaches an assignment cannot be taken for success.
    int eredmeny = 255;
    try {
        Sor(KliensNaplo, QStringLiteral("A NAV Online számla elküldése a QW felé."));
        // The mask is logged only if there is a token; an empty entry shows that none was passed,
        // as is normal under 3.0.
        KliensNaplo << QStringLiteral("Token: ") + (Token.isEmpty() ? QString() : NAVTokenMaszk)
                    << QStringLiteral("Aktív cég: ") + QString::number(Ceg)
                    << QStringLiteral("Felh: ") + QString::number(User) << QStringLiteral("Számlaszám: ") + Szamlaszam
                    << QStringLiteral("Adószám: ") + Adoszam << QStringLiteral("Számla kód: ") + QString::number(SzamlaKod)
                    << QString(20, u'-') << QStringLiteral("XML:") << QString() << QString(20, u'-') << Xml;
        TervixNaplo::NaplozKodoltAdattal(QStringLiteral("Adatok 2:"), Xml);
        QDateTime most = SzerverIdo();
        KliensNaplo << QStringLiteral("QW idő: ") + IdoSzoveg(most);
        // The attempt is on record before the gateway may hold the invoice:
        // writes inside a transaction would vanish with it after the post.
        if (Verzio != QLatin1String("3.0") && NavKapcsolat()->InTransaction())
            throw Exception(QStringLiteral("A számla beküldése adatbázis tranzakción belül nem indítható!"));
        TervixNaplo::Naploz(QStringLiteral("Tranzakciós rekordok beszúrása."));
        TNav_trans_mezok m =
            Kiserlet(Nyomda, Ceg, User, SzamlaKod, Szamlaszam, most, true, Indok, Teszt, Verzio, Muvelet);
        m.supplieradoszam = Adoszam;
        m.kuldottxml = Xml;
        m.statusz = QStringLiteral("bekuldendo");
        m.kapcsoltszamla = Kapcsoltszamla;
        // The row must come first: its key links the history rows to it and is what the later
        // state changes address.
        const int kod = NAVTranzRekordLetrehozas(m);
        TKuldesTortenet Tortenet{kod, User, Xml, Verzio, most};
        Tortenet(QStringLiteral("bekuldendo"), QString(), QString());
        // The attempt stays at "bekuldendo" and no HTTP call is made, so 0 here means "recorded"
        // and not "accepted by NAV". This is also why TranzID is empty and why the messages to the
        // user differ by version.
        if (Verzio == QLatin1String("3.0")) {
            KliensNaplo << QStringLiteral(" - rendben.") << QStringLiteral(" - kész.");
            eredmeny = 0;
        } else {
            TervixNaplo::Naploz(QStringLiteral("HTTP kérés."));
            const QStringList mezok = {QStringLiteral("token=") + Token,
                                       QStringLiteral("nyomda_id=") + QString::number(Nyomda),
                                       QStringLiteral("ceg_kod=") + QString::number(Ceg),
                                       QStringLiteral("user_kod=") + QString::number(User),
                                       QStringLiteral("szamlaszam=") + Szamlaszam,
                                       QStringLiteral("adoszam=") + Adoszam,
                                       QStringLiteral("szamfo_kod=") + QString::number(SzamlaKod),
                                       QStringLiteral("szamla=") + Xml,
                                       QStringLiteral("debug=") + QString::number(DebugSzint)};
            const QString url = NAVPortalElotag(Verzio) + PortalUt(Muvelet);
            // "bekuldve" before the post: whatever happens after it, the
            // attempt stays open until an answer says what became of it.
            NAVTranzRekordModositas(kod, QStringLiteral("bekuldve"), QString());
            Tortenet(QStringLiteral("bekuldve"), QString(), QString());
            QString valasz, hiba;
            const int h = NAVPortalHivas(url, mezok, valasz, hiba, KliensNaplo, false);
            // Renewed before the answer is evaluated, since PortalValasz writes its history row
            // with this time. There is no open transaction on this branch, so the server gives the
            // current time.
            Tortenet.Most = SzerverIdo();
            Sor(KliensNaplo, QStringLiteral("HTTP eredmény kód: ") + QString::number(h) + u' ' + IdoSzoveg(Tortenet.Most));
            eredmeny = PortalValasz(h, valasz, hiba, Tortenet, Hibak, TranzID, KliensNaplo);
        }
    } catch (const std::exception& e) {
        // The row's state is not touched here. If the exception came after the change to
        // "bekuldve", the attempt stays open, which is right because the gateway may have the
        // invoice; if it came earlier, nothing was posted.
        const QString s = QStringLiteral("Ismeretlen HTTP hívási hiba: ") + ExceptionMessage(e);
        TervixNaplo::NaplozHiba(s);
        Hibak = (Hibak + CRLF + QStringLiteral("Ismeretlen hiba: ") + s).trimmed();
        eredmeny = 255;
    }
    Sor(KliensNaplo, QStringLiteral("A NAV Online számla elküldése véget ért."));
    return eredmeny;
}

// Generates the XML and takes it through the checks to NAVSzamlaKuldes. True means the last step
// returned 0: accepted by the gateway, or merely recorded under 3.0. Each failing step puts its
// reason into Hibak and skips the rest, and standard exceptions are caught, so the closing log
// line is always reached after them.
bool InvoicePostToNAV(bool IndyMode, int Nyomda, const QString& Indok, int Ceg, int User, int SzamlaKod,
                      bool HivatkozottFeltoltve, int DebugSzint, bool Teszt, QString& Hibak, QString& TranzID,
                      const QString& KliensEgyediKod, QStringList& KliensNaplo, const QString& Verzio)
{
    Q_UNUSED(IndyMode);
    Q_UNUSED(KliensEgyediKod);
    Hibak.clear();
    TranzID.clear();
    bool eredmeny = false;
    try {
        KliensNaplo << IdoSzoveg(SzerverIdo()) + QStringLiteral(" - Számla feladás kezdete.");
        // UTC, while the line above is written in the server's local time; in the log the two can
        // differ by the zone offset.
        const QDateTime utc = NAVUTCIdo();
        Sor(KliensNaplo, QStringLiteral("Szerver idő: ") + IdoSzoveg(utc));
        Sor(KliensNaplo, QStringLiteral("Számla XML generálás."));
        NAVGenerator::TNAVSzamlaXML x;
        bool generalva = false;
        // A try block of its own keeps a document that cannot be built apart from the later
        // errors. It ends the call before any attempt row exists, so nothing is left open in the
        // database.
        try {
            x = NAVGenerator::SzamlaXML(SzamlaKod, HivatkozottFeltoltve, Verzio);
            generalva = true;
        } catch (const std::exception& e) {
            Hibak = QStringLiteral("XML generálási hiba: ") + ExceptionMessage(e);
            KliensNaplo << Hibak;
        }
        if (generalva) {
            // Stays true as long as no step has objected. Under 3.0 none of the gateway steps run,
            // and the call goes straight to recording with an empty token.
            bool tovabb = true;
            QString token;
            if (Verzio != QLatin1String("3.0"))
                tovabb = IsmeretlenUtanMehet(SzamlaKod, Teszt, User, Hibak, KliensNaplo);
            if (tovabb && Verzio != QLatin1String("3.0")) {
                QString hiba;
                QStringList lista;
                // The supplier's number identifies who asks, the customer's is the one checked.
                // The result has three cases: 0 valid, 1 found invalid, anything else means the
                // check itself failed.
                const int a = NAVAdoszamEllenorzesPortalon(QString::number(Nyomda), Ceg, User, x.SupplierAdoszam,
                                                           x.CustomerAdoszam, hiba, lista, Teszt, Verzio);
                KliensNaplo << lista;
                if (a == 0) {
                    KliensNaplo << QStringLiteral("Helyes adószám.");
                } else if (a == 1) {
                    // An invalid number is logged but does not stop the send; only a check that
                    // could not be carried out does.
                    KliensNaplo << QStringLiteral("Hibás adószám.");
                    Sor(KliensNaplo, QStringLiteral("Az adószám hiba ellenére felhaszálói kérésre elkészült számla"
                                                    " automatikusan feladásra kerül.")
                                         + hiba);
                } else {
                    Hibak = hiba;
                    TervixNaplo::NaplozHiba(QStringLiteral("Hibás lekérés: ") + hiba);
                    tovabb = false;
                }
                if (tovabb) {
                    // Requested last before the send, so no token is asked for when an earlier
                    // step has already stopped the invoice.
                    const bool t = NAVTokenKeres(Nyomda, Ceg, User, x.SupplierAdoszam, DebugSzint, token, hiba,
                                                 KliensNaplo, Teszt, Verzio);
                    TervixNaplo::Naploz(QStringLiteral("Token kérés: ") + BoolToYesNo(t));
                    if (t) {
                        KliensNaplo << QStringLiteral("Token lekérés sikeres.");
                    } else {
                        Hibak = hiba;
                        TervixNaplo::NaplozHiba(QStringLiteral("Hibás lekérés: ") + hiba);
                        tovabb = false;
                    }
                }
            }
            if (tovabb) {
                QString hibak, id;
                const int k = NAVSzamlaKuldes(token, Indok, Nyomda, Ceg, User, x.Szamlaszam, x.SupplierAdoszam, SzamlaKod,
                                              QString::fromUtf8(x.Xml), DebugSzint, hibak, id, Teszt, KliensNaplo,
                                              x.Muvelet, Verzio, x.Kapcsoltszamla);
                TervixNaplo::Naploz(QStringLiteral("Számla küldés eredmény: ") + QString::number(k));
                if (k == 0) {
                    eredmeny = true;
                    TranzID = id;
                    KliensNaplo << QStringLiteral("Siker: ") + id;
                } else {
                    // Copied only on failure, so after a success Hibak stays empty.
                    Hibak = hibak;
                }
            }
        }
    } catch (const std::exception& e) {
        const QString s = QStringLiteral("Ismeretlen számla feladási/bejegyzési hiba: ") + ExceptionMessage(e);
        Sor(KliensNaplo, s);
        Hibak = (Hibak + CRLF + s).trimmed();
        eredmeny = false;
    }
    Sor(KliensNaplo, QStringLiteral("Számla feladás vége."));
    return eredmeny;
}

// Records the 3.0 attempt as part of saving the invoice. The two kinds of failure are treated
// differently: if the XML cannot be built, the reason goes into Hibak and the client log, and
// false is returned without an exception; if the attempt cannot be written, an exception is
// thrown. The caller must let that exception end the save, or an invoice would be kept without its
// attempt.
bool NAVSzamlaRogzitesMentesben(int SzamlaKod, const QString& Indok, int Nyomda, int Ceg, int User, bool Teszt,
                                QString& Hibak)
{
    const QString verzio = QStringLiteral("3.0");
    QStringList naplo;
    const QString egyedi = NAVEgyediKod(QStringLiteral("SZFEL_"));
    naplo << IdoSzoveg(SzerverIdo()) + QStringLiteral(" - Számla feladás kezdete.");
    Sor(naplo, QStringLiteral("Számla XML generálás."));
    Hibak.clear();
    NAVGenerator::TNAVSzamlaXML x;
    bool generalva = false;
    try {
        // The referenced invoice is always given as already uploaded here, where
        // NAVOnlineSzamlaFeladas lets its caller decide.
        x = NAVGenerator::SzamlaXML(SzamlaKod, true, verzio);
        generalva = true;
    } catch (const std::exception& e) {
        Hibak = QStringLiteral("XML generálási hiba: ") + ExceptionMessage(e);
        naplo << Hibak;
    }
    if (generalva) {
        QString hibak, id;
        // Under 3.0 the call only writes the attempt: its failure is the save's.
        if (NAVSzamlaKuldes(QString(), Indok, Nyomda, Ceg, User, x.Szamlaszam, x.SupplierAdoszam, SzamlaKod,
                            QString::fromUtf8(x.Xml), 1, hibak, id, Teszt, naplo, x.Muvelet, verzio, x.Kapcsoltszamla)
            != 0)
            throw Exception(hibak);
    }
    Sor(naplo, QStringLiteral("Számla feladás vége."));
    // Reached when the attempt was written or the XML failed, not after the throw above. generalva
    // is passed as the success flag, so a generation error is saved as an unsuccessful log.
    NAVKliensNaploMentes(SzamlaKod, egyedi, naplo.join(CRLF), Hibak, generalva, true);
    return generalva;
}

// Gives the attempt a unique code and saves the client log under it whether the send succeeded or
// not. That works because InvoicePostToNAV turns standard exceptions into a false result, so the
// save still runs after them.
bool NAVSzamlaFeladasNaplozva(bool IndyMode, int SzamlaKod, bool HivatkozottFeltoltve, const QString& Indok,
                              int Nyomda, int Ceg, int User, int DebugSzint, bool Teszt, QString& Hibak,
                              QString& TranzID, const QString& Verzio)
{
    QStringList naplo;
    const QString kod = NAVEgyediKod(QStringLiteral("SZFEL_"));
    const bool siker = InvoicePostToNAV(IndyMode, Nyomda, Indok, Ceg, User, SzamlaKod, HivatkozottFeltoltve,
                                        DebugSzint, Teszt, Hibak, TranzID, kod, naplo, Verzio);
    NAVKliensNaploMentes(SzamlaKod, kod, naplo.join(CRLF), Hibak, siker);
    return siker;
}

// With Bekuld it sends or records the invoice; without it, it stores that the invoice is not to be
// sent, with the reason. Expected failures come back as false and are told to the user whatever
// Mutat says. Mutat matters for exceptions: true shows them and returns false, false passes them
// on. Csendes silences just the success message of 3.0.
bool NAVOnlineSzamlaFeladas(bool IndyMode, int SzamlaKod, bool Bekuld, const QString& Indok,
                            bool HivatkozottFeltoltve, bool Mutat, bool Teszt, const QString& Verzio, bool Csendes)
{
    bool siker = false;
    try {
        TervixNaplo::Naploz(QStringLiteral("NAV Online számla feladás fő ág. Paraméterek: ") + CRLF
                            + QStringLiteral("Számla kód: ") + QString::number(SzamlaKod));
        TervixNaplo::Naploz(QStringLiteral("Feladandó: ") + BoolToYesNo(Bekuld));
        TervixNaplo::Naploz(QStringLiteral("Teszt mód: ") + BoolToYesNo(Teszt));
        TervixNaplo::Naploz(QStringLiteral("Indoklás:") + Indok);
        const int nyomda = TervixCommonTools::Nyomda.kod;
        // The active company and the current user are read here and handed down as parameters, so
        // the lower functions do not depend on this global state for them.
        const int ceg = SzData::AktivCeg();
        const int user = TervixCommonTools::AktUserKod;
        if (Bekuld) {
            QString hibak, id;
            siker = NAVSzamlaFeladasNaplozva(IndyMode, SzamlaKod, HivatkozottFeltoltve, Indok, nyomda, ceg, user, 1,
                                             Teszt, hibak, id, Verzio);
            TervixNaplo::Naploz(QStringLiteral("Eredmény sikeres: ") + BoolToYesNo(siker));
            if (siker) {
                TervixNaplo::Naploz(QStringLiteral("Tr. azo: ") + id);
                // Under 3.0 there is no transaction id to show yet, so the message says only that
                // the invoice was taken over for sending.
                if (Verzio == QLatin1String("3.0")) {
                    if (!Csendes)
                        FeladasUzen(QStringLiteral("A TervixPRO NAV beküldő rendszere átvette a számlát.") + CRLF
                             + QStringLiteral("A feldolgozás eredményére még várakozni kell."));
                } else {
                    FeladasUzen(QStringLiteral("A NAV rendszere átvette a számlát feldolgozásra a következő tranzakció"
                                        " azonosítóval: ")
                         + CRLF + id + CRLF + CRLF + QStringLiteral("A feldolgozás eredményére még várakozni kell."));
                }
            } else if (Verzio != QLatin1String("3.0") && NyitottKiserlet(SzamlaKod, Teszt) != 0) {
                // Not a failure to retry: the gateway may hold the invoice.
                TervixNaplo::Naploz(QStringLiteral("Hibák: ") + hibak);
                // Chosen from the stored state and not from a result code, so it also covers an
                // exception after the post and a user who answered no to sending again. It has to
                // come before the general branch, whose text asks the user to repeat the send.
                FeladasUzen(QStringLiteral("A számla beküldésének eredménye ismeretlen: a NAV-hoz eljuthatott.") + CRLF
                            + QStringLiteral("Ne küldje be újra, amíg a NAV Online Számla felületén meg nem győződött"
                                             " róla, hogy nem érkezett meg! Újabb beküldés előtt a program rákérdez.")
                            + CRLF + QStringLiteral("A hiba a következő:") + CRLF + hibak);
            } else {
                TervixNaplo::Naploz(QStringLiteral("Hibák: ") + hibak);
                // The gateway's code for bad login data gets a readable explanation in front. The
                // right side is built from the old text before the assignment, so the original
                // error is still there after "Részletek:".
                if (hibak.contains(QLatin1String("INVALID_SECURITY_USER")))
                    hibak = QStringLiteral("Érvénytelen bejelentkezési adatok!") + CRLF
                            + QStringLiteral("A TervixPRO programban a céghez beírt bejelentkezési adatok nem felelnek"
                                             " meg a NAV Online felületén megadottakkal.")
                            + CRLF + CRLF + QStringLiteral("Kérem, hogy vizsgálja meg a ") + Dupla(QStringLiteral("NAV Online Kulcsok"))
                            + QStringLiteral(" menüben, hogy valóban rendelkezik-e kulcsokkal, majd ellenőrizze le a"
                                             " megfelelőt a token lekérés funkcióval!")
                            + CRLF + QStringLiteral("Részletek:") + CRLF + hibak;
                FeladasUzen(QStringLiteral("A NAV szerverre történő beküldés során hibába ütköztünk. ") + CRLF
                     + QStringLiteral("Kérem, hogy ismételje meg a feladást később!") + CRLF
                     + QStringLiteral("A NAV szerver rendelkezésre állását a ")
                     + Dupla(TervixNaplo::ProgramIniErtek(QStringLiteral("NAVElerhetosegOldal"), QString()).trimmed())
                     + QStringLiteral(" weboldalon tudja ellenőrizni.") + CRLF + QStringLiteral("A hiba a következő:")
                     + CRLF + hibak);
            }
        } else {
            QString szamlaszam, hiba;
            // No XML is generated and the gateway is not called on this branch; "NINCS" is stored
            // as the operation.
            siker = NAVNemBekuldendoRogzites(SzamlaKod, nyomda, ceg, user, Indok, Teszt, szamlaszam, hiba, Verzio,
                                             QStringLiteral("NINCS"));
            if (!siker)
                FeladasUzen(hiba);
        }
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("NAV feladási hiba: ") + ExceptionMessage(e));
        // A bare throw passes on the original exception with its type; the error has been logged
        // by then in either case.
        if (!Mutat)
            throw;
        FeladasUzen(QStringLiteral("Ismeretlen hiba történt. A hibaüzenet: ") + CRLF + ExceptionMessage(e));
        siker = false;
    }
    return siker;
}

void NAVSugoMegnyitas()
{
    QString cim = TervixNaplo::ProgramIniErtek(QStringLiteral("NAVSugoCim"), QString()).trimmed();
    if (cim.isEmpty())
        throw Exception(QStringLiteral("A súgó címe nincs beállítva (tervix4.ini, NAVSugoCim)!"));
    // Removes every trailing slash, so the path added below is not preceded by two: "x//" becomes
    // "x" and then "x/nav_online_szamla_adatszolgaltatas".
    while (cim.endsWith(u'/'))
        cim.chop(1);
    processes::ShellOpen(cim + QStringLiteral("/nav_online_szamla_adatszolgaltatas"));
}

// Asks the gateway whether EllenorzendoAdoszam is valid, on behalf of Adoszam. Returns 0 for
// valid, 1 for invalid and -1 if no verdict was reached. Hiba is filled only for -1: an invalid
// number is a proper answer and leaves it empty. Lista is the caller's log and is added to, not
// cleared.
int NAVAdoszamEllenorzesPortalon(const QString& Nyomda, int Ceg, int User, const QString& Adoszam,
                                 const QString& EllenorzendoAdoszam, QString& Hiba, QStringList& Lista, bool Teszt,
                                 const QString& Verzio)
{
    Q_UNUSED(Teszt);
    Hiba.clear();
    int eredmeny = -1;
    try {
        Lista << IdoSzoveg(SzerverIdo()) + QStringLiteral(" - NAV adószám ellenőrzés megkezdése.");
        Lista << QStringLiteral("Paraméterek.") + CRLF + QStringLiteral("Cég: ") + QString::number(Ceg) + CRLF
                     + QStringLiteral("Cég adószám: ") + Adoszam + CRLF + QStringLiteral("Vevő adószám: ")
                     + EllenorzendoAdoszam;
        const QStringList mezok = {QStringLiteral("nyomda_id=") + Nyomda, QStringLiteral("ceg_kod=") + QString::number(Ceg),
                                   QStringLiteral("user_kod=") + QString::number(User),
                                   QStringLiteral("adoszam=") + Adoszam,
                                   QStringLiteral("adoszam_ell=") + EllenorzendoAdoszam, QStringLiteral("debug=1")};
        QString valasz, hiba;
        if (NAVPortalHivas(NAVPortalElotag(Verzio) + QStringLiteral("/taxnumber"), mezok, valasz, hiba, Lista, false)
            != 0) {
            Hiba = QStringLiteral("Hiba történt a QorVantá hívása közben. A hibaüzenet: ") + hiba;
        } else {
            // Two lists differ only by case here: lista holds the fields of the answer, Lista is
            // the log that the parser also writes to.
            QStringList lista;
            NAVPortalValaszElemzes(QStringLiteral("Adoszam"), valasz, lista, Lista);
            const QString hibak = NAVErtek(lista, QStringLiteral("hibak")).trimmed();
            if (NAVErtek(lista, QStringLiteral("status")) != QLatin1String("200")) {
                Hiba = QStringLiteral("A NAV szervere a következő hibát küldte a QorVantának! Hibaüzenet:")
                       + NAVErtek(lista, QStringLiteral("status")) + hibak;
            } else if (NAVErtek(lista, QStringLiteral("success")) != QLatin1String("true")) {
                Hiba = QStringLiteral("A NAV szervere a következő hibát küldte a QorVantának! Hibaüzenet:") + hibak;
            } else if (NAVErtek(lista, QStringLiteral("taxpayerValidity")) != QLatin1String("true")) {
                // Checked after status and success, because only then is the field a verdict on
                // the number; a value other than "true", including a missing one, counts as
                // invalid.
                Lista << QStringLiteral("NAV szerint hibás adószám.");
                eredmeny = 1;
            } else {
                Lista << QStringLiteral("Érvényes adószám!");
                eredmeny = 0;
            }
        }
    } catch (const std::exception& e) {
        const QString s = QStringLiteral("Ismeretlen adószám lekérési hiba: ") + ExceptionMessage(e);
        Hiba = (Hiba + CRLF + s).trimmed();
        Lista << s;
        // Reset because the exception may come after a verdict was set.
        eredmeny = -1;
    }
    Lista << QStringLiteral("NAV adószám ellenőrzés vége.");
    return eredmeny;
}

// The memo is optional for this and the next two functions: with a null pointer they do nothing,
// so callers need no test of their own.
void NAVMemoTorles(TNAVMemo* Memo)
{
    if (Memo)
        *Memo = TNAVMemo{};
}

void NAVMemoHiba(TNAVMemo* Memo, const QString& Szoveg)
{
    if (Memo) {
        Memo->Szoveg = Szoveg;
        Memo->Szin = TNAVMemoSzin::Piros;
    }
}

void NAVMemoSzin(TNAVMemo* Memo, TNAVMemoSzin Szin)
{
    if (Memo)
        Memo->Szin = Szin;
}

// Checks whether the invoice can be reported and builds the texts for the user. An unknown partner
// ends it at once with PartnerHiba; outside 3.0 a partner who is not domestic ends it with
// Feladando false. Otherwise Feladando becomes true even if faults were found, so a caller must
// look at Hibak too. Faults are collected one per line, except that the items contribute only
// their first.
void PartnerNAVEllenorzes(bool Kozvetlen, TDataSet* Fej, TDataSet* Tetelek, QString& PartnerHiba, bool& Feladando,
                          QString& Hibak, bool& Jelzo, QString& Osszegzes, bool KulcsEllenorzes, TNAVMemo* Memo,
                          QString& Tipp)
{
    PartnerHiba.clear();
    Feladando = false;
    Hibak.clear();
    Jelzo = false;
    Osszegzes.clear();
    Tipp.clear();
    NAVMemoTorles(Memo);
    // Looks up a header field by name; the items have their own counterpart, T, inside the loop.
    const auto M = [Fej](const char* Nev) { return Fej->FieldByName(QString::fromLatin1(Nev)); };
    const QString partnerTipus =
        NavKapcsolat()
            ->QueryValue(QStringLiteral("select coalesce((select coalesce(orszagtipus, 0)::text from partner where code"
                                        " = $1 limit 1), '')"),
                         {M("partner")->AsInteger()})
            .toString();
    // Empty means there is no such partner. A partner whose type is null gives "0" through the
    // inner coalesce, and that counts as domestic.
    if (partnerTipus.isEmpty()) {
        PartnerHiba = QStringLiteral("Nem létező partner!");
        NAVMemoHiba(Memo, PartnerHiba);
        return;
    }
    const QString verzio = NAV_2018::NAVVerzio();
    const bool v3 = verzio == QLatin1String("3.0");
    // Under 3.0 the type stored on the invoice wins over the partner's present one: with 3 on the
    // invoice and 0 at the partner the result is 3. If the invoice has none, or the version is not
    // 3.0, the partner's type is used.
    const int tipus = v3 && !M("orszagtipus")->IsNull() ? M("orszagtipus")->AsInteger() : partnerTipus.toInt();
    if (tipus != 0) {
        Osszegzes = QStringLiteral("A partner nem belföldi típusú!");
        // Type 3 is a domestic private person. Under 3.0 the summary is replaced, since such an
        // invoice is reported too; otherwise lines are added that explain why it cannot be, worded
        // by whether a tax number was entered.
        if (tipus == 3) {
            Tipp = QStringLiteral("Ha egyéni vállalkozó, kérem állítsa át!");
            if (v3)
                Osszegzes = QStringLiteral("A partner belföldi magánszemély típusú!");
            else if (!M("adoszam")->AsString().trimmed().isEmpty())
                Osszegzes += CRLF + QStringLiteral("A partner belföldi magánszemély adószámmal!") + CRLF
                             + QStringLiteral("Belföldi magánszemélynek a NAV adatszolgáltatás nem lehetséges!") + CRLF
                             + QStringLiteral("Ha egyéni vállalkozó, legyen szíves a típusát módosítani erre: Belföldi!");
            else
                Osszegzes += CRLF + QStringLiteral("A partner belföldi magánszemély!") + CRLF
                             + QStringLiteral("Belföldi magánszemélynek a NAV adatszolgáltatás nem lehetséges!") + CRLF
                             + QStringLiteral("Ha ez a személy egyéni vállalkozó, akkor legyen szíves a típusát"
                                              " módosítani erre: Belföldi!");
        }
        if (Memo) {
            Memo->Szoveg = Osszegzes;
            Memo->Szin = TNAVMemoSzin::Alap;
        }
        // Under 3.0 foreign partners and private persons go on to the same checks as domestic
        // ones; their type is passed to the checks of the party data.
        if (!v3)
            return;
    } else {
        Osszegzes = QStringLiteral("A partner belföldi típusú!");
    }

    // The items: the first one that fails names the fault.
    std::unique_ptr<TTervixClientDataSet> masolat;
    // With Kozvetlen the caller's own dataset is walked, which moves its cursor and leaves it on
    // the first row. Otherwise a copy is walked and the caller's position is kept; masolat owns
    // the copy and must live until the end of the loop.
    TDataSet* t = Tetelek;
    if (!Kozvetlen) {
        masolat = std::make_unique<TTervixClientDataSet>();
        masolat->CopyDataSet(Tetelek);
        t = masolat.get();
    }
    if (t->IsEmpty()) {
        Hibak = QStringLiteral("- Nincsenek tételek!");
    } else {
        t->First();
        // Stops once a fault is found, so Hibak holds at most one item fault. It relies on Hibak
        // being empty at the start, which the clearing at the top ensures.
        while (!t->Eof() && Hibak.isEmpty()) {
            const auto T = [t](const char* Nev) { return t->FieldByName(QString::fromLatin1(Nev)); };
            // One fault per row, in this order. The VAT rate may be from 0 to 100 with both ends
            // allowed: 0 and 27 pass, -1 and 101 do not. Null is tested first because an unset
            // rate must not be read as 0.
            if (T("nev")->AsString().trimmed().isEmpty())
                Hibak = QStringLiteral(" - Egy tétel neve üres!");
            else if (T("me")->AsString().trimmed().isEmpty())
                Hibak = QStringLiteral(" - Egy tétel mennyiségi egysége üres!");
            else if (T("NETTO")->IsNull())
                Hibak = QStringLiteral(" - Egy tétel nettó egységára üres!");
            else if (T("AFA")->IsNull() || T("AFA")->AsFloat() < 0 || T("AFA")->AsFloat() > 100)
                Hibak = QStringLiteral(" - Egy tétel ÁFA értéke üres vagy hibás!");
            else if (T("DB")->IsNull())
                Hibak = QStringLiteral(" - Egy tétel mennyisége üres!");
            t->Next();
        }
        t->First();
    }

    TTervixESzamlaEladoParameterObj elado;
    eszamlaelado::ESzamlaEladoParameterek_Kod_Alapjan(SzData::AktivCeg(), elado);
    // Hibak is passed on with what the items left in it, so the faults of seller, buyer and dates
    // follow the item fault in one text. The first argument tells seller (true) from buyer
    // (false).
    NAVFelAdatEllenorzes(true, elado.Adoszam, elado.CegNev, elado.Irsz, elado.Varos, Hibak, tipus);
    if (elado.Kozter.trimmed().isEmpty())
        Hibak += CRLF + QStringLiteral(" - Az eladó köztér adata kitöltetlen!");
    NAVFelAdatEllenorzes(false, M("adoszam")->AsString(), M("nev")->AsString(), M("ISZ")->AsString(),
                         M("varos")->AsString(), Hibak, tipus);
    if (M("utca")->AsString().trimmed().isEmpty())
        Hibak += CRLF + QStringLiteral(" - A vevő utca kitöltetlen!");
    NAVDatumMezokEllenorzes(Fej, Hibak);
    // Normalised first, so the length test here and the comparison with "HUF" below both work on
    // the same form of the code.
    const QString dev = TervixCommonTools::PenznemNormalizalas(M("dev")->AsString().trimmed(), true);
    if (dev.size() < 3)
        Hibak += CRLF + QStringLiteral(" - A számla devizaneme kitöltetlen v. hibás!");
    // The rate must be set and positive whatever the currency is, so an invoice in HUF needs one
    // as well.
    if (M("arfolyam")->IsNull() || M("arfolyam")->AsFloat() <= 0)
        Hibak += CRLF + QStringLiteral(" - A számla árfolyama kitöltetlen v. hibás!");
    Osszegzes += CRLF + QStringLiteral("Kötelező feladás minden számla esetén!");
    // Not tied to Hibak: this says that the invoice has to be reported, not that it is ready for
    // it.
    Feladando = true;
    // The key is looked up only on request, and for the company on the invoice, which need not be
    // the active one.
    if (KulcsEllenorzes && !NAVKulcsRendben(M("cegkod")->AsInteger(), TervixCommonTools::AktUserKod))
        Hibak += CRLF + QStringLiteral(" - Nincs megfelelő NAV kulcs a feladáshoz.");
    if (dev != QLatin1String("HUF"))
        Osszegzes += CRLF + QStringLiteral("Árfolyam: ") + M("arfolyam")->AsString();
    // The heading goes in front last, after all the lines have been added to the summary.
    Osszegzes = QStringLiteral("<FELADANDÓ SZÁMLA>") + CRLF + Osszegzes;
    if (Memo) {
        Memo->Szoveg = Osszegzes.trimmed();
        if (!Hibak.isEmpty())
            Memo->Szoveg += CRLF + QStringLiteral("Hibák: ") + CRLF + Hibak;
        // Green when no fault was found, orange when the invoice is to be reported but has faults
        // to correct. Red is left to NAVMemoHiba, used above for a partner that does not exist.
        Memo->Szin = Hibak.isEmpty() ? TNAVMemoSzin::Zold : TNAVMemoSzin::Narancs;
    }
}

}  // namespace Tervix_NAV_2018
