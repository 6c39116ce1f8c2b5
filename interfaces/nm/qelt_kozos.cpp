/*
 * Talks to the customer's requisition service over SOAP: it fetches requisition ids into
 * qelt_igenylista and reports job-bag states. An exchange starts with a TMunkamenet, which reads
 * the options, creates the transport and logs in; the session id it gets goes into the following
 * call. Hivas is the common path for the calls, with the packets copied to log files before and
 * after. State reports are tracked in qelt_taska_igeny_allapotok, where allapot is null until the
 * service has accepted the row and 'feladva' afterwards. Errors gain a prefix at each level, and
 * the job-bag editor's hook finally shows them as a message.
 */
#include "interfaces/nm/qelt_kozos.h"

#include "base/kxmsapptools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "hooks/interfaceshooks.h"
#include "interfaces/nm/qelt_igeny_lista.h"
#include "interfaces/soap/soapregistry.h"
#include "platform/core/exceptions.h"
#include "platform/core/utf8.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/net/credmask.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <memory>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace qelt_kozos {

namespace {

QString Ok(bool b) { return b ? L("igen") : L("nem"); }

// The program's own exceptions hold their text as a QString, taken as it is; others offer only
// what(), read as UTF-8.
QString Szoveg(const std::exception& e)
{
    if (const auto* x = dynamic_cast<const Exception*>(&e))
        return x->Message();
    return QString::fromUtf8(e.what());
}

TSoapInterfaceReg MakeWpwsdl()
{
    TSoapInterfaceReg I;
    I.Name = L("wpwsdlPortType");
    I.Namespace = L("urn:server");
    I.Encoding = L("UTF-8");
    I.Style = TSoapStyle::RpcEncoded;
    // One line per message: its name, then its fields with their types. The field names must match
    // those passed to Hivas, and each answer is a single string named return.
    soapregistry::AddTypes(I,
                           L("login: username string, password string, gt_id string\n"
                             "loginResponse: return string\n"
                             "valtozasLekerdezes: session_id string, igeny_azonositoja string\n"
                             "valtozasLekerdezesResponse: return string\n"
                             "valtozasBejelentes: session_id string, igeny_azonositoja string, statusz_neve string,"
                             " keszultseg double, indoklas string\n"
                             "valtozasBejelentesResponse: return string\n"),
                           true);
    // The names tie an operation to the messages above: login is answered by loginResponse. A new
    // operation needs both message lines and an entry here.
    for (const char* op : {"login", "valtozasLekerdezes", "valtozasBejelentes"})
        I.Operations << TSoapOperationReg{L(op), L(op), L(op), L(op) + L("Response")};
    return I;
}

// One call on a fresh logged-in transport.
struct TMunkamenet {
    // The order of these members matters, as they are initialised in the order declared: the
    // transport needs the settings, and the login needs both. Creating the struct therefore
    // already calls the service and can throw.
    TQELTBeallitasok Beallitas = Beallitasok();
    TQELTRIO Rio{Beallitas};
    QString Session = QELTBejelentkezes(Rio, Beallitas);
};

using TervixRovid::Nyit;

// Turns a missing connection into an exception, so callers can use the result without a null
// check.
TPgConnection* Kapcsolat()
{
    TPgConnection* c = DefaultPgConnection();
    if (!c)
        throw Exception(L("Nincs adatbázis kapcsolat!"));
    return c;
}

}  // namespace

// Reads the option table on each call and keeps nothing, so a changed setting counts from the next
// session on. Without a stored value the interface is off.
TQELTBeallitasok Beallitasok()
{
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    TQELTBeallitasok b;
    b.Aktiv = o->ReadBool(L("QELT.SOAP.AKTIV"), false);
    b.Url = o->ReadText(L("QELT.SOAP.URL"), QString());
    b.Nev = o->ReadText(L("QELT.SOAP.LOGIN.NEV"), L("teszt"));
    b.Jelszo = o->ReadText(L("QELT.SOAP.LOGIN.JELSZO"), QString());
    b.GtId = o->ReadText(L("QELT.SOAP.LOGIN.GT_ID"), L("3315"));
    b.CaFajl = o->ReadText(L("QELT.SOAP.CAFAJL"), QString());
    return b;
}

const TSoapInterfaceReg& wpwsdlPortType()
{
    // Built on the first call and then shared, so the returned reference stays valid for the rest
    // of the run.
    static const TSoapInterfaceReg I = MakeWpwsdl();
    return I;
}

// Three conditions must hold: the installation qualifies, the log table exists and the option is
// on. An installation qualifies by its profile, or as a test installation started with the switch,
// written with a backslash or a slash. The table and the options are looked at only if the first
// condition holds.
bool QELTInterfeszAktiv()
{
    const bool telepites =
        TNyomdaProfil::Aktualis().TaskaQELT()
        || (TNyomdaProfil::Aktualis().TesztTelepites()
            && (kxmsapptools::HasCmdLineParam(L("\\qelt_interfesz")) || kxmsapptools::HasCmdLineParam(L("/qelt_interfesz"))));
    return telepites && TervixQuery::TableExists(L("qelt_taska_igeny_allapotok")) && Beallitasok().Aktiv;
}

// The random byte is written as two hex digits, 10 as 0A, and helps tell apart files made in the
// same millisecond.
QString SOAPNaploFajlNev(const QDateTime& Ido, quint8 Veletlen, const QString& Tipus, const QString& Kiterjesztes)
{
    return Ido.toString(L("yyyyMMdd_HHmmsszzz")) + L("-") + QString::asprintf("%02X", Veletlen) + L("_") + Tipus
           + L(".") + Kiterjesztes + L(".soapbin.log");
}

TQELTRIO::TQELTRIO(const TQELTBeallitasok& Beallitas)
    : TTervixBaseRIO([&Beallitas] {
          // The base class is constructed before FJelszo, so its settings come from the parameter
          // and not from a member.
          TSoapSettings s;
          s.Url = Beallitas.Url;
          s.CaFile = Beallitas.CaFajl;
          return s;
      }()),
      FJelszo(Beallitas.Jelszo)
{
    SetFunctionName(L("QELT"));
    // Never sent as HTTP login (Auth_Mod stays 0), only kept out of the transport's log lines.
    SetAuth_Password(Beallitas.Jelszo);
}

// Writes one packet to a file of its own in the log folder. A failure to write is logged and
// swallowed, so it doesn't make the SOAP call itself fail.
void TQELTRIO::SOAPCsomagNaplozas(const QString& Tipus, const QString& Metodus, const QString& Kiterjesztes,
                                  const QByteArray& Tartalom)
{
    Naploz(L("SOAP csomag naplózása.\r\nNév: ") + Tipus + L("\r\nMetódusnév: ") + Metodus + L("\r\nKiterjesztés: ")
           + Kiterjesztes + L("\r\n"));
    try {
        // Two files in a row get two time stamps.
        QThread::msleep(15);
        const QString nev = QDir(TervixNaplo::NaploMappa())
                                .filePath(SOAPNaploFajlNev(QDateTime::currentDateTime(),
                                                           quint8(QRandomGenerator::global()->bounded(256)), Tipus,
                                                           Kiterjesztes));
        Naploz(L("Eredmény fájl: ") + nev);
        // The login's password never reaches a file.
        QString szoveg = MaskCredentials(QString::fromUtf8(Tartalom));
        // The test is needed because replacing an empty string would insert the asterisks between
        // all the characters.
        if (!FJelszo.isEmpty())
            szoveg.replace(FJelszo, L("***"));
        const QByteArray adat = szoveg.toUtf8();
        Naploz(L("Adatok mentése."));
        QFile f(nev);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EInOutError(nev + L(": ") + f.errorString());
        // Access is narrowed to the owner before any content is written.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // A short write counts as an error, and flush brings out errors that buffering would
        // otherwise hide until the file is closed.
        if (f.write(adat) != adat.size() || !f.flush())
            throw EInOutError(nev + L(": ") + f.errorString());
        Naploz(L(" - mentve."));
    } catch (const std::exception& e) {
        NaplozHiba(L("QELT SOAP XML mentési hiba: ") + Szoveg(e));
    }
}

void TQELTRIO::DoBeforeExecute(const QString& methodName, const QByteArray& request)
{
    SOAPCsomagNaplozas(L("QELT_BEFORE_EXEC"), methodName, L(".xml"), request);
}

void TQELTRIO::DoAfterExecute(const QString& methodName, const QByteArray& response)
{
    // Kept so that Hivas can save the raw answer again if it turns out to be unusable.
    FUtolsoValasz = response;
    SOAPCsomagNaplozas(L("QELT_AFTER_EXEC"), methodName, L(".xml"), response);
}

// Saves the kept answer, if there is one, and forgets it, so the same answer isn't saved twice.
void TQELTRIO::UtolsoValaszMentese()
{
    if (!FUtolsoValasz.isEmpty())
        SOAPCsomagNaplozas(L("QELT_RECEIVED"), QString(), L(".RECSTM"), FUtolsoValasz);
    FUtolsoValasz.clear();
}

// Names and values are paired by position; a missing value is sent as an empty string. The result
// is the text of the answer's return field.
QString TQELTRIO::Hivas(const QString& Muvelet, const QString& SoapAction, const QStringList& Nevek,
                        const QStringList& Ertekek)
{
    const TSoapInterfaceReg& I = wpwsdlPortType();
    TSoapRecord r;
    for (int i = 0; i < Nevek.size(); ++i)
        r.Set(Nevek[i], Ertekek.value(i));
    // Cleared first, so that a call failing before any answer arrives doesn't save the answer of
    // an earlier one.
    FUtolsoValasz.clear();
    try {
        const TSoapAnswer a = Execute(Muvelet, SoapAction, soapregistry::WriteRequest(I, Muvelet, r));
        const QString valasz = soapregistry::ReadResponse(I, Muvelet, a).Text(L("return"));
        FUtolsoValasz.clear();
        return valasz;
    } catch (const std::exception&) {
        // Covers failures in sending as well as in reading the answer. The bare throw passes on
        // the original exception with its type.
        UtolsoValaszMentese();
        throw;
    }
}

namespace {

// The login's answer for the log: the session id authorises further calls,
// so it is masked; the status and what follows it stay.
QString SessionMaszkolva(const QString& Valasz)
{
    const qsizetype hely = Valasz.indexOf(QLatin1Char(':'));
    if (hely < 0)
        return Valasz;
    const qsizetype vege = Valasz.indexOf(QLatin1Char(':'), hely + 1);
    // For "OK:abc123:x" the colons are at 2 and 9, so 6 characters are taken and the result is
    // "OK:********:x". Without a second colon the length -1 means the rest of the text. A blank
    // session leaves the answer as it was, which keeps error answers readable in the log.
    const QString session = Valasz.mid(hely + 1, vege < 0 ? -1 : vege - hely - 1);
    if (session.trimmed().isEmpty())
        return Valasz;
    return Valasz.left(hely + 1) + L("********") + (vege < 0 ? QString() : Valasz.mid(vege));
}

}  // namespace

// Expects "status:session", possibly followed by a colon and more, and returns the trimmed session
// id. Whatever goes wrong, including the errors raised here, leaves as an exception with the login
// prefix.
QString QELTBejelentkezes(TQELTRIO& Rio, const TQELTBeallitasok& Beallitas)
{
    try {
        Naploz(L("QELT login paraméterek beolvasása."));
        Naploz(L("QELT objektum létrehozása ide: ") + SafeUrl(Beallitas.Url));
        Naploz(L("Bejelentkezés."));
        const QString valasz = Rio.Hivas(L("login"), L("urn:server#loginServer"),
                                         {L("username"), L("password"), L("gt_id")},
                                         {Beallitas.Nev, Beallitas.Jelszo, Beallitas.GtId});
        Naploz(L("Eredmény: ") + SessionMaszkolva(valasz));
        const int hely = valasz.indexOf(QLatin1Char(':'));
        // No colon: no session, the answer is the error.
        if (hely < 0)
            throw Exception(valasz.trimmed().isEmpty() ? L("Ismeretlen hiba") : valasz);
        QString statusz = valasz.left(hely).trimmed();
        if (statusz.isEmpty())
            statusz = L("Ismeretlen hiba");
        // Only the part before the first colon is reported as the error.
        if (statusz.compare(L("OK"), Qt::CaseInsensitive) != 0)
            throw Exception(statusz);
        // Takes the part between the first and second colon: "OK: 42 :x" gives "42". An empty id
        // or "0" is refused even though the status was OK.
        const QString session = valasz.mid(hely + 1).section(QLatin1Char(':'), 0, 0).trimmed();
        if (session.isEmpty() || session == L("0"))
            throw Exception(L("Érvénytelen SessionID!"));
        return session;
    } catch (const std::exception& e) {
        throw Exception(L("Bejelentkezési hiba:\r") + Szoveg(e));
    }
}

// Calls the service with an empty requisition id and reads the ids from "OK:" and a
// comma-separated list: "OK:12, 15" gives 12 and 15. An empty answer or a bare "OK" gives an empty
// list, not an error. A double comma leaves an empty entry, which QELTIgenyekLetoltese skips.
QStringList QELTIgenyAzonositokLekerdezese()
{
    QStringList azonositok;
    try {
        TMunkamenet m;
        Naploz(L("Igény számok lekérése ettől."));
        const QString valasz = m.Rio.Hivas(L("valtozasLekerdezes"), L("urn:server#valtozasLekerdezes"),
                                           {L("session_id"), L("igeny_azonositoja")}, {m.Session, QString()});
        Naploz(L("Eredmény: ") + valasz);
        if (!valasz.isEmpty()) {
            const int hely = valasz.indexOf(QLatin1Char(':'));
            const QString elso = hely < 0 ? valasz : valasz.left(hely);
            if (elso.trimmed().compare(L("OK"), Qt::CaseInsensitive) != 0)
                throw Exception(elso);
            const QString lista = hely < 0 ? QString() : valasz.mid(hely + 1).trimmed();
            // Splitting an empty text would give one empty id, hence the test.
            if (!lista.isEmpty())
                for (const QString& a : lista.split(QLatin1Char(',')))
                    azonositok << a.trimmed();
        }
        Naploz(L("Objektum felszabadítása."));
    } catch (const std::exception& e) {
        throw Exception(L("QELT lekérdezés hiba. Hibaüzenet:\r") + Szoveg(e));
    }
    return azonositok;
}

void QELTAllapotBejelentes(const QString& Igeny, const QString& Statusz, double Keszultseg, const QString& Indoklas)
{
    Naploz(L("QELT állapot feltöltés kezdete."));
    try {
        TMunkamenet m;
        Naploz(L("Feltöltés. Igény azo / Készültség / Státusz / Indok: ") + Igeny + L(" / ")
               + QString::number(Keszultseg) + L(" / ") + Statusz + L(" / ") + Indoklas);
        const QString valasz =
            m.Rio.Hivas(L("valtozasBejelentes"), L("urn:server#valtozasBejelentes"),
                        {L("session_id"), L("igeny_azonositoja"), L("statusz_neve"), L("keszultseg"), L("indoklas")},
                        {m.Session, Igeny, Statusz, QString::number(Keszultseg), Indoklas});
        // Only the exact answer "OK:" counts as success, in upper or lower case; anything after
        // the colon makes the whole answer the error.
        if (valasz.compare(L("OK:"), Qt::CaseInsensitive) != 0)
            throw Exception(valasz);
        Naploz(L("Objektum felszabadítása."));
    } catch (const std::exception& e) {
        NaplozHiba(Szoveg(e));
        throw Exception(L("QELT lekérdezés hiba. Hibaüzenet:\r") + Szoveg(e));
    }
    Naploz(L("QELT állapot feltöltés vége."));
}

// Brings the job bag's newest log row up to date, then sends the state if there is something to
// send. A row already posted is left as history and a change gets a new row; a row not yet posted
// is overwritten. UjKell forces a new row even if nothing changed. An unknown job bag is only
// logged, while other failures throw.
void QELTTaskaAllapotFeltoltes(int Szam, int UserKod, bool UjKell)
{
    try {
        Naploz(L("QELT állapot feltöltés táskából. Kód: ") + QString::number(Szam));
        Naploz(L("Táska betöltése."));
        const auto t = Nyit(L("select allapot.kod, allapot.nev, allapot.keszultseg, taska.szam, taska.taskaszam,"
                              " taska.qelt_igeny_azo, taska.qelt_indoklas from taska left join allapot on"
                              " (taska.allapot = allapot.kod) where taska.szam = :szam"),
                            L("szam"), Szam);
        if (t->Eof()) {
            NaplozHiba(L("Nincs ilyen táska!"));
            return;
        }
        const int keszultseg = t->FieldByName(L("keszultseg"))->AsInteger();
        const QString igeny = t->FieldByName(L("qelt_igeny_azo"))->AsString();
        const QString statusz = t->FieldByName(L("nev"))->AsString();
        const QString indoklas = t->FieldByName(L("qelt_indoklas"))->AsString().trimmed();
        Naploz(L("Táskaszám: ") + t->FieldByName(L("taskaszam"))->AsString());
        Naploz(L("Igény kód: ") + igeny);
        Naploz(L("Készültség: ") + QString::number(keszultseg));
        Naploz(L("Állapot név / indoklás: ") + statusz + L(" / ") + indoklas);

        Naploz(L("A régebbi elemek deaktiválása a naplóban."));
        // Only the newest row is compared; older ones play no part in the decision.
        const auto n = Nyit(L("select * from qelt_taska_igeny_allapotok where taska_kod = :t order by kod desc limit 1"),
                            L("t"), Szam);
        const bool uj = n->Eof() || UjKell;
        Naploz(L("Új rekord kell: ") + Ok(uj));
        int kod = n->Eof() ? 0 : n->FieldByName(L("kod"))->AsInteger();
        bool ujSor = uj;
        if (!uj) {
            const bool valtozott = n->FieldByName(L("igeny_azo"))->AsString() != igeny
                                   || n->FieldByName(L("statusz"))->AsString() != statusz
                                   || n->FieldByName(L("keszultseg"))->AsInteger() != keszultseg
                                   || n->FieldByName(L("indoklas"))->AsString() != indoklas;
            Naploz(L("Létező rekord. Van változás: ") + Ok(valtozott));
            const bool feladva = n->FieldByName(L("allapot"))->AsString().compare(L("feladva"), Qt::CaseInsensitive) == 0;
            Naploz(L("Már fel lett adva: ") + Ok(feladva));
            // The service already has exactly this state, so nothing is written or sent.
            if (!valtozott && feladva)
                return;
            // Say the row was posted at 40 and the job bag is now at 60: a new row is inserted. If
            // sending that one fails, the next call finds 60 unchanged but not posted, updates the
            // same row and sends it again.
            ujSor = valtozott && feladva;
        }
        TPgConnection* c = Kapcsolat();
        // An empty reason is stored as null.
        const QVariant indok = indoklas.isEmpty() ? QVariant() : QVariant(indoklas);
        if (ujSor) {
            Naploz(L("Új napló elem felvétele."));
            // The new row's kod replaces the one read above, since the mark after sending must go
            // to this row.
            kod = c->QueryValue(L("insert into qelt_taska_igeny_allapotok (taska_kod, igeny_azo, statusz, keszultseg,"
                                  " x_ins_user, allapot, indoklas) values ($1, $2, $3, $4, $5, null, $6) returning kod"),
                                {Szam, igeny, statusz, keszultseg, UserKod, indok})
                      .toInt();
        } else {
            Naploz(L("Napló elem módosítása."));
            // Setting allapot to null marks the row as not posted until the sending below
            // succeeds.
            c->ExecSQL(L("update qelt_taska_igeny_allapotok set taska_kod = $1, igeny_azo = $2, statusz = $3,"
                         " keszultseg = $4, x_ins_user = $5, allapot = null, indoklas = $6 where kod = $7"),
                       {Szam, igeny, statusz, keszultseg, UserKod, indok, kod});
        }
        Naploz(L(" - mentve."));
        // Without a requisition id or with a readiness of 0 nothing is sent; the row stays
        // unposted and the next call updates it again.
        if (keszultseg > 0 && !igeny.isEmpty()) {
            // Throws if the service refuses, so the row is marked 'feladva' only after it was
            // accepted.
            QELTAllapotBejelentes(igeny, statusz, keszultseg, indoklas);
            Naploz(L("Az állapot feltöltés naplózása."));
            c->ExecSQL(L("update qelt_taska_igeny_allapotok set allapot = 'feladva', feladva = clock_timestamp()"
                         " where kod = $1"),
                       {kod});
            Naploz(L(" - kész."));
            Naploz(L("QELT táska állapot feltöltés vége."));
        } else {
            Naploz(L("Nincs mit feladni (igény/készültség üres)!"));
        }
    } catch (const std::exception& e) {
        throw Exception(L("QELT táska állapot feltöltési hiba. Hibaüzenet:\r") + Szoveg(e));
    }
}

// For callers with a user in front of them: the error appears as a message and doesn't propagate.
void QELTTaskaAllapotFeltoltesUzenettel(int Szam, int UserKod, bool UjKell)
{
    try {
        QELTTaskaAllapotFeltoltes(Szam, UserKod, UjKell);
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(Szoveg(e));
    }
}

void QELTIgenyekLetoltese(int UserKod)
{
    try {
        Naploz(L("QELT igény letöltés és tárolás kezdete."));
        Naploz(L("Utolsó igények lekérése."));
        // Ids are stored one by one, with no transaction opened here around the loop.
        for (const QString& a : QELTIgenyAzonositokLekerdezese()) {
            if (a.isEmpty())
                continue;
            Naploz(L("Keresés a táblában: ") + a);
            if (!Nyit(L("select * from qelt_igenylista where igeny_azo = :i"), L("i"), a)->Eof())
                continue;
            Naploz(L("Új, mentjük."));
            // Another client may insert the same id after the check above; the conflict clause
            // then skips it without an error. It relies on a unique index on igeny_azo.
            Kapcsolat()->ExecSQL(L("insert into qelt_igenylista (igeny_azo, x_ins_user) values ($1, $2)"
                                   " on conflict (igeny_azo) do nothing"),
                                 {a, UserKod});
            Naploz(L(" - mentve."));
        }
    } catch (const std::exception& e) {
        throw Exception(L("A QELT igények lekérése nem sikerült. Hibaüzenet:\r") + Szoveg(e));
    }
    Naploz(L("QELT igény letöltés és tárolás vége."));
}

void Initialization()
{
    InterfacesHooks.QELTInterfeszAktivProc = [] { return QELTInterfeszAktiv(); };
    // The editor's hook doesn't force a new row, so saving an unchanged and already posted job bag
    // sends nothing.
    InterfacesHooks.QELTTaskaIgenyAllapotFeladasProc = [](int Szam, int UserKod) {
        QELTTaskaAllapotFeltoltesUzenettel(Szam, UserKod, false);
    };
    InterfacesHooks.QELTIgenyValasztasProc = [](QString& Kod) { return QELT_Igeny_Lista::QELTIgenyValasztas(Kod); };
}

}  // namespace qelt_kozos
