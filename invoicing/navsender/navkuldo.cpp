/*
 * Moves the rows of nav_trans through reporting an invoice to NAV, with the statusz column as the
 * state: "bekuldendo" is sent, "bekuldve" is looked for at the service, "befogadva" is polled
 * until it is final. EgyKor claims one row at a time and Feldolgoz picks the step. The request id
 * is committed to nav_trans_hist as part of sending, which lets Visszakeres settle an unknown
 * outcome in a later pass, even after a restart. Failures that settle nothing change only the
 * message, so the row comes up again in the next pass.
 */
#include "invoicing/navsender/navkuldo.h"

#include "framework/mailsecret.h"
#include "base/kxcrypttools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"
#include "platform/db/pgtransaction.h"
#include "platform/db/fields.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>

#include <algorithm>

namespace {

const QString KBekuldendo = QStringLiteral("bekuldendo");
const QString KBekuldve = QStringLiteral("bekuldve");
const QString KBefogadva = QStringLiteral("befogadva");

// Keeps the digits and cuts to the first eight: "12345678-2-42" becomes "12345678". A shorter
// number comes back short, without padding or an error.
QString Szamjegyek8(const QString& Adoszam)
{
    QString d;
    for (const QChar c : Adoszam)
        if (c.isDigit())
            d += c;
    return d.left(8);
}


// Decides two things: how Bekuld treats the answer to a resend, and whether Visszakeres may send
// again.
const QString KNemEgyedi = QStringLiteral("REQUEST_ID_NOT_UNIQUE");

}  // namespace

// The default key resolver. A protected value is decrypted, while a plain one is returned
// unchanged after a warning that is logged once per process, and not for blank values.
QString NavKulcsFeloldas(const QString& Tarolt)
{
    if (!MailSecret::IsProtected(Tarolt)) {
        static QMutex zar;
        static bool figyelmeztetve = false;
        bool elso = false;
        if (!Tarolt.trimmed().isEmpty()) {
            // Reading and setting the flag under one lock keeps two threads from both being first.
            // The lock ends with this block, so the logging below runs without it.
            const QMutexLocker l(&zar);
            elso = !figyelmeztetve;
            figyelmeztetve = true;
        }
        if (elso)
            TervixNaplo::Naploz(QStringLiteral("Figyelmeztetés: a nav_keys kulcsai nyílt szövegként vannak tárolva; "
                                               "védett (ENC1:) formában tárolandók (scripts/tvx-protect-secret)."));
        return Tarolt;
    }
    // The error is raised again with the path of the key file in it, because Feldolgoz stores this
    // text on the row and the operator needs to know which file was tried.
    try {
        return MailSecret::UnprotectSecret(Tarolt);
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("A NAV kulcsok nem olvashatók vissza a(z) %1 kulcsfájllal: %2")
                            .arg(MailSecret::SystemKeyFilePath(), e.Message()));
    }
}

// Reads the [nav] section and raises an Exception for an address without https or an incomplete
// software identification, so a bad configuration stops here and not in the middle of a report.
TNavKuldoIni NavKuldoIniOlvasas(const QString& IniFajl)
{
    const TIniFile ini(IniFajl);
    const QString sz = QStringLiteral("nav");
    const auto R = [&](const char* Kulcs, const QString& Alap = {}) {
        return ini.ReadString(sz, QString::fromLatin1(Kulcs), Alap).trimmed();
    };
    TNavKuldoIni b;
    auto& k = b.Kuldo;
    // A missing Teszt means the test service, so an incomplete file does not report to the live
    // one. The same flag later selects the rows in EgyKor by teszt_feladas, which keeps test rows
    // and live rows each with their own address.
    k.Teszt = ini.ReadBool(sz, QStringLiteral("Teszt"), true);
    k.Gateway.BaseUrl = k.Teszt ? R("TesztURL", QStringLiteral("https://api-test.onlineszamla.nav.gov.hu/invoiceService/v3"))
                                : R("EllesURL", QStringLiteral("https://api.onlineszamla.nav.gov.hu/invoiceService/v3"));
    if (!k.Gateway.BaseUrl.startsWith(QLatin1String("https://")))
        throw Exception(QStringLiteral("A NAV szolgáltatás címe csak https:// lehet: %1").arg(k.Gateway.BaseUrl));
    k.Gateway.CaFile = R("CaFile");
    k.Gateway.TimeoutMs = ini.ReadInteger(sz, QStringLiteral("IdokorlatMs"), 75000);
    k.KeresesiAblakPerc = ini.ReadInteger(sz, QStringLiteral("ListaAblakPerc"), 10);
    k.Software.Id = R("SoftwareId");
    k.Software.Name = R("SoftwareName");
    k.Software.MainVersion = R("SoftwareMainVersion");
    k.Software.DevName = R("SoftwareDevName");
    k.Software.DevContact = R("SoftwareDevContact");
    k.Software.DevCountryCode = R("SoftwareDevCountryCode");
    k.Software.DevTaxNumber = R("SoftwareDevTaxNumber");
    // These five are required; the developer's country code and tax number may stay empty.
    if (k.Software.Id.isEmpty() || k.Software.Name.isEmpty() || k.Software.MainVersion.isEmpty()
        || k.Software.DevName.isEmpty() || k.Software.DevContact.isEmpty())
        throw Exception(QStringLiteral("A(z) %1 [nav] szakaszából hiányzik a szoftver azonosítása (SoftwareId,"
                                       " SoftwareName, SoftwareMainVersion, SoftwareDevName, SoftwareDevContact)!")
                            .arg(IniFajl));
    k.FejlesztoiPostafiok = R("FejlesztoiPostafiok");
    k.TelepitesNev = R("TelepitesNev");
    return b;
}

// Fills in the two replaceable parts. Whatever is put in place of Dokumentum must give the same
// bytes for the same row each time, because Visszakeres recognises an earlier sending by comparing
// them with what the service holds.
TNavKuldo::TNavKuldo(TPgConnection* Connection, const TNavKuldoBeallitas& Beallitas)
    : FConn(Connection), FBeallitas(Beallitas)
{
    if (!FBeallitas.KulcsFeloldas)
        FBeallitas.KulcsFeloldas = NavKulcsFeloldas;
    Dokumentum = [](const TNavKuldoSor& s) { return s.KuldottXml.toUtf8(); };
}

// Makes one pass and returns how many rows were handed to Feldolgoz, failed ones included. Rows
// locked by another sender or changed in the meantime are not counted.
int TNavKuldo::EgyKor()
{
    int kezelt = 0;
    // The highest kod looked at so far. Since a failed row keeps its state, this bound is what
    // stops the pass from taking it again: with rows 5 and 9 the queries ask for kod > 0, > 5 and
    // > 9, and the third ends the loop.
    int utolso = 0;
    for (;;) {
        TNavKuldoSor sor;
        {
            // This transaction is kept short, as the row lock would otherwise be held during the
            // network calls. The advisory lock is taken before the commit and belongs to the
            // database session, so it outlives the transaction and guards the row while it is
            // being reported.
            TPgTransaction tr(FConn);
            TPgQuery q;
            q.SetConnection(FConn);
            q.SetSQLText(QStringLiteral(
                "select kod, ceg_kod, user_kod, szamfo_kod, statusz, coalesce(transaction_id, '') as transaction_id,"
                " coalesce(muvelet, 'CREATE') as muvelet, coalesce(supplieradoszam, '') as supplieradoszam,"
                " coalesce(kuldottxml, '') as kuldottxml, coalesce(nyomda_kod, 0) as nyomda_kod, coalesce(uzenet, '') as uzenet"
                " from nav_trans"
                " where feladando and verzio = '3.0' and statusz in ('bekuldendo', 'bekuldve', 'befogadva')"
                " and teszt_feladas = :teszt and kod > :utolso order by kod limit 1 for update skip locked"));
            q.ParamByName(QStringLiteral("teszt"))->SetAsBoolean(FBeallitas.Teszt);
            q.ParamByName(QStringLiteral("utolso"))->SetAsInteger(utolso);
            q.Open();
            if (q.Eof())
                return kezelt;
            sor.Kod = q.FieldByName(QStringLiteral("kod"))->AsInteger();
            sor.CegKod = q.FieldByName(QStringLiteral("ceg_kod"))->AsInteger();
            sor.UserKod = q.FieldByName(QStringLiteral("user_kod"))->AsInteger();
            sor.SzamfoKod = q.FieldByName(QStringLiteral("szamfo_kod"))->AsInteger();
            sor.Statusz = q.FieldByName(QStringLiteral("statusz"))->AsString();
            sor.TransactionId = q.FieldByName(QStringLiteral("transaction_id"))->AsString().trimmed();
            sor.Muvelet = q.FieldByName(QStringLiteral("muvelet"))->AsString().trimmed();
            sor.SupplierAdoszam = q.FieldByName(QStringLiteral("supplieradoszam"))->AsString();
            sor.KuldottXml = q.FieldByName(QStringLiteral("kuldottxml"))->AsString();
            sor.NyomdaKod = q.FieldByName(QStringLiteral("nyomda_kod"))->AsInteger();
            sor.Uzenet = q.FieldByName(QStringLiteral("uzenet"))->AsString();
            q.Close();
            // Set before the lock is tested, so that a row held by another sender is stepped over
            // and not fetched again by the continue below.
            utolso = sor.Kod;
            // Another sender is reporting this row right now (its POST may be
            // on the way): leave it to that one.
            const bool zarva = FConn->QueryValue(QStringLiteral("select pg_try_advisory_lock($1, $2)"),
                                                 {KZarOsztaly, sor.Kod}).toBool();
            tr.Commit();
            if (!zarva)
                continue;
        }
        // Commit does not release a session lock, so this guard does it at the end of the
        // iteration, on continue and on an exception alike. It stands after the test of zarva, so
        // only a lock really obtained is released.
        struct TFeloldo {
            TPgConnection* C;
            int Kod;
            ~TFeloldo()
            {
                // A destructor must not let an exception out: during unwinding that would end the
                // program.
                try {
                    if (C->Connected())
                        C->QueryValue(QStringLiteral("select pg_advisory_unlock($1, $2)"), {KZarOsztaly, Kod});
                } catch (...) {
                    // A lost connection has already let the lock go.
                }
            }
        } feloldo{FConn, sor.Kod};
        // The row may have moved on between the claim and the lock.
        const auto most = FConn->QueryValue(QStringLiteral("select statusz from nav_trans where kod = $1"), {sor.Kod})
                              .toString();
        // Another sender may have finished the row and let its lock go just before ours was taken.
        // Working from the stale copy could send the invoice a second time, so the row is left for
        // a later pass.
        if (most != sor.Statusz)
            continue;
        Feldolgoz(sor);
        ++kezelt;
    }
}

// Loads the technical user for the row's company. False sorts before true, so the user's own
// non-primary keys win and the company's primary ones are the fallback. A missing record or any of
// the four values being empty raises an Exception.
TNavTechUser TNavKuldo::Kulcsok(const TNavKuldoSor& Sor)
{
    TPgQuery q;
    q.SetConnection(FConn);
    q.SetSQLText(QStringLiteral(
        "select techlogin, techpassword, techalairokulcs, techcserekulcs from nav_keys where ceg_kod = :ceg"
        " and ((coalesce(elsodleges, false) = false and user_kod = :user) or coalesce(elsodleges, false) = true)"
        " order by coalesce(elsodleges, false) limit 1"));
    q.ParamByName(QStringLiteral("ceg"))->SetAsInteger(Sor.CegKod);
    q.ParamByName(QStringLiteral("user"))->SetAsInteger(Sor.UserKod);
    q.Open();
    if (q.Eof())
        throw Exception(QStringLiteral("Nincs NAV technikai felhasználó a céghez (cégkód: %1)!").arg(Sor.CegKod));
    // Trimmed before resolving, so that spaces around the stored text do not disturb the
    // recognition of a protected value, and again after it for spaces within the secret itself.
    const auto Kulcs = [this](const QString& Tarolt) { return FBeallitas.KulcsFeloldas(Tarolt.trimmed()).trimmed(); };
    TNavTechUser u;
    u.Login = Kulcs(q.FieldByName(QStringLiteral("techlogin"))->AsString());
    u.Password = Kulcs(q.FieldByName(QStringLiteral("techpassword"))->AsString());
    u.SignKey = Kulcs(q.FieldByName(QStringLiteral("techalairokulcs"))->AsString());
    u.ExchangeKey = Kulcs(q.FieldByName(QStringLiteral("techcserekulcs"))->AsString());
    // The tax number comes from the supplier on the row, not from the key record.
    u.TaxNumber = Szamjegyek8(Sor.SupplierAdoszam);
    if (u.Login.isEmpty() || u.Password.isEmpty() || u.SignKey.isEmpty() || u.ExchangeKey.isEmpty())
        throw Exception(QStringLiteral("A NAV technikai felhasználó kulcsai hiányosak (cégkód: %1)!").arg(Sor.CegKod));
    return u;
}

// Loads the keys, then chooses the step by the state read at the claim. A key error is written to
// the row without changing its state, so the row goes through once the keys are corrected.
// Exceptions from the later steps are not caught here and end the pass.
void TNavKuldo::Feldolgoz(const TNavKuldoSor& Sor)
{
    TNavTechUser user;
    try {
        user = Kulcsok(Sor);
    } catch (const Exception& e) {
        Uzenet(Sor.Kod, QString(), e.Message());
        Naplo(Sor, {}, {}, e.Message(), false);
        return;
    }
    TNavGateway gw(FBeallitas.Gateway, user, FBeallitas.Software);
    // A "bekuldendo" row falls to the last branch and gets a new request id, prefixed "TVX42" for
    // kod 42.
    if (Sor.Statusz == KBefogadva)
        Allapot(Sor, gw);
    else if (Sor.Statusz == KBekuldve)
        Visszakeres(Sor, gw);
    else
        Bekuld(Sor, gw, TNavGateway::NewRequestId(QStringLiteral("TVX%1").arg(Sor.Kod)));
}

// Gets a token, sends the document and files the answer. Ujrakuldes means that RequestId was
// already used for this row and its outcome is unknown, which changes how a token failure and a
// "not unique" answer are read. The row ends as "befogadva", as "bekuldesihiba", or in an open
// state that a later pass takes up.
void TNavKuldo::Bekuld(const TNavKuldoSor& Sor, TNavGateway& Gw, const QString& RequestId, bool Ujrakuldes)
{
    // Built from the first request id and kept for the log even when the second round sends with
    // another one.
    const QString egyedi = QStringLiteral("SZFEL_") + RequestId;
    QStringList lepesek;
    QString requestId = RequestId;
    TNavAnswer a;
    QString trid;
    // A token the service no longer takes (expired on the way) refuses the
    // request before anything of it is kept: it goes once more with a fresh
    // token and a new request id.
    for (int kor = 0; kor < 2; ++kor) {
        TNavAnswer token;
        const QString exchange = Gw.TokenExchange(token);
        if (exchange.isEmpty()) {
            lepesek << QStringLiteral("tokenExchange: ") + token.Text();
            // Only in this case has the hook below not yet run for the row. In the second round,
            // or in a resend, the row is already "bekuldve", and the next pass goes to
            // Visszakeres.
            if (kor == 0 && !Ujrakuldes) {
                // Nothing of the invoice went out: the row stays as it is.
                Uzenet(Sor.Kod, token.ErrorCode, token.Text());
            } else {
                Uzenet(Sor.Kod, token.ErrorCode, QStringLiteral("Ismeretlen kimenet, lekérdezés szükséges: ") + token.Text());
            }
            Naplo(Sor, egyedi, lepesek, token.Text(), false);
            return;
        }
        lepesek << QStringLiteral("tokenExchange: OK");
        // Commits the state and the request id ahead of the invoice, so if the program stops
        // during the call the row is looked up and not blindly sent again. Other operations, such
        // as the token request, leave the row alone. requestId is captured by reference, so the
        // second round records its own id.
        Gw.BeforePost = [&](const QString& Muvelet, const QByteArray& Keres) {
            if (Muvelet != QLatin1String("manageInvoice"))
                return;
            TPgTransaction tr(FConn);
            FConn->ExecSQL(QStringLiteral("update nav_trans set statusz = 'bekuldve', x_mod_date = now() where kod = $1"),
                           {Sor.Kod});
            // The request id goes into statuszindok, where Visszakeres reads it back. The stored
            // request is the output of MaskRequest, not the raw one.
            Lepes(Sor.Kod, KBekuldve, requestId, TNavGateway::MaskRequest(Keres), {});
            tr.Commit();
        };
        trid.clear();
        a = Gw.ManageInvoice(requestId, exchange, Sor.Muvelet, Dokumentum(Sor), trid);
        // The hook refers to local variables of this call, so it must not stay in the gateway
        // after they are gone.
        Gw.BeforePost = nullptr;
        lepesek << QStringLiteral("manageInvoice %1: ").arg(requestId) + a.Text();
        // Only a refused token in the first round goes on to a second; any other result, and
        // whatever the second round brings, is settled below.
        if (a.Outcome != TNavOutcome::Answered || a.ErrorCode != QLatin1String("INVALID_EXCHANGE_TOKEN") || kor > 0)
            break;
        requestId = TNavGateway::NewRequestId(QStringLiteral("TVX%1").arg(Sor.Kod));
    }
    // Called when the answer is known but not yet stored; at this point the database still shows
    // "bekuldve".
    if (OnLepes)
        OnLepes(QStringLiteral("valasz"), Sor);
    // Both are needed, since Allapot can ask only by transaction id. State and history step are
    // committed together, so neither can exist without the other.
    if (a.Ok() && !trid.isEmpty()) {
        TPgTransaction tr(FConn);
        FConn->ExecSQL(QStringLiteral("update nav_trans set statusz = 'befogadva', transaction_id = $2,"
                                      " nav_statusz = 'RECEIVED', uzenet = null, x_mod_date = now() where kod = $1"),
                       {Sor.Kod, trid});
        Lepes(Sor.Kod, KBefogadva, trid, {}, a.Body);
        tr.Commit();
        Naplo(Sor, egyedi, lepesek, {}, true);
        return;
    }
    if (a.Outcome == TNavOutcome::Answered && a.ErrorCode == KNemEgyedi && Ujrakuldes) {
        // The service already holds this request id: the first sending
        // arrived. The answer is kept on the sending's step, and the row is
        // only looked for at the service from now on, never sent again.
        TPgTransaction tr(FConn);
        // The highest kod is the "bekuldve" step the hook has just added. Visszakeres looks for
        // the error code in the valaszxml of that same step, and finding it there is what stops
        // further sending.
        FConn->ExecSQL(QStringLiteral("update nav_trans_hist set valaszxml = $2, valaszideje = now() where kod ="
                                      " (select max(kod) from nav_trans_hist where trans_kod = $1 and statusz = 'bekuldve')"),
                       {Sor.Kod, QString::fromUtf8(a.Body)});
        Uzenet(Sor.Kod, a.ErrorCode,
               QStringLiteral("A NAV már fogadta a kérést (%1); a tranzakció azonosítója lekérdezésre vár.").arg(requestId));
        tr.Commit();
        Naplo(Sor, egyedi, lepesek, a.Text(), false);
        return;
    }
    if (a.Outcome == TNavOutcome::Answered && !a.Ok() && a.ErrorCode != KNemEgyedi) {
        // Refused: the service holds nothing of it; a retry is a new attempt.
        // An OK without a transaction id is no refusal: its outcome is unknown.
        TPgTransaction tr(FConn);
        FConn->ExecSQL(QStringLiteral("update nav_trans set statusz = 'bekuldesihiba', nav_statusz = $2, uzenet = $3,"
                                      " x_mod_date = now() where kod = $1"),
                       {Sor.Kod, a.ErrorCode, a.Text()});
        Lepes(Sor.Kod, QStringLiteral("bekuldesihiba"), a.Text(), {}, a.Body);
        tr.Commit();
        Naplo(Sor, egyedi, lepesek, a.Text(), false);
        return;
    }
    // Cut, unreadable, or a new request id already used: the outcome is not
    // known, and the row stays "bekuldve" until the service is asked.
    Uzenet(Sor.Kod, a.ErrorCode, QStringLiteral("Ismeretlen kimenet, lekérdezés szükséges: ") + a.Text());
    Naplo(Sor, egyedi, lepesek, a.Text(), false);
}

// Finds out what became of a sending without a stored answer. It lists the service's transactions
// around the sending times, leaves out those that rows already hold, and compares the original
// documents of the rest. A match makes the row "befogadva". Without one the document is sent again
// under the same request id, so that the service can refuse it if the first copy did arrive.
void TNavKuldo::Visszakeres(const TNavKuldoSor& Sor, TNavGateway& Gw)
{
    TPgQuery q;
    q.SetConnection(FConn);
    // The last sending's request id; the window runs from the first sending
    // of the row to the last one (a resend keeps the request id, and the
    // service dates the transaction by the sending that arrived).
    q.SetSQLText(QStringLiteral(
        "select coalesce(h.statuszindok, '') as request_id, strpos(coalesce(h.valaszxml, ''), :nemegyedi) > 0 as fogadta,"
        " (select extract(epoch from min(e.kuldesideje)::timestamptz)::bigint from nav_trans_hist e"
        "   where e.trans_kod = h.trans_kod and e.statusz = 'bekuldve') as elso,"
        " extract(epoch from h.kuldesideje::timestamptz)::bigint as utolso"
        " from nav_trans_hist h where h.trans_kod = :kod and h.statusz = 'bekuldve' order by h.kod desc limit 1"));
    q.ParamByName(QStringLiteral("kod"))->SetAsInteger(Sor.Kod);
    // With the angle brackets the code matches only as the whole text of an XML element, not as
    // part of a longer message.
    q.ParamByName(QStringLiteral("nemegyedi"))->SetAsString(QStringLiteral(">REQUEST_ID_NOT_UNIQUE<"));
    q.Open();
    const QString requestId = q.Eof() ? QString() : q.FieldByName(QStringLiteral("request_id"))->AsString();
    const bool fogadta = !q.Eof() && q.FieldByName(QStringLiteral("fogadta"))->AsBoolean();
    // Works on the open query, so both times must be read before Close. With no history row it
    // gives the current time, which is not used, as the empty request id returns first.
    const auto Ido = [&q](const char* mezo) {
        return q.Eof() ? QDateTime::currentDateTimeUtc()
                       : QDateTime::fromSecsSinceEpoch(q.FieldByName(QString::fromLatin1(mezo))->AsVariant().toLongLong(),
                                                       Qt::UTC);
    };
    const QDateTime elso = Ido("elso"), kuldve = Ido("utolso");
    q.Close();
    // Without a recorded request id there is nothing to look for, so the row is sent as new.
    if (requestId.isEmpty()) {
        Bekuld(Sor, Gw, TNavGateway::NewRequestId(QStringLiteral("TVX%1").arg(Sor.Kod)));
        return;
    }
    // With 10 minutes this is 600 seconds: sendings at 10:00 and 10:30 give a window from 09:50 to
    // 10:40, or up to the present moment if that is earlier. The margin allows for clocks that
    // differ.
    const int ablak = FBeallitas.KeresesiAblakPerc * 60;
    QList<TNavTransaction> lista;
    const auto l = Gw.QueryTransactionList(elso.addSecs(-ablak),
                                           std::min(kuldve.addSecs(ablak), QDateTime::currentDateTimeUtc()), lista);
    // A failed listing proves nothing about the sending, so the method returns before it could
    // reach the resend.
    if (!l.Ok()) {
        Uzenet(Sor.Kod, l.ErrorCode, QStringLiteral("Tranzakciólista: ") + l.Text());
        return;
    }
    const QByteArray dokumentum = Dokumentum(Sor);
    // The listed transactions some row already holds, in one statement.
    std::vector<QByteArray> azonositok;
    azonositok.reserve(size_t(lista.size()));
    for (const auto& t : lista)
        azonositok.push_back(t.TransactionId.toUtf8());
    QSet<QString> ismert;
    // The identifiers come back as one JSON text, "[]" when no row holds any of them. A
    // transaction already tied to a row cannot be the lost one, and skipping it also saves a
    // status query.
    if (!azonositok.empty()) {
        const QByteArray json = FConn->QueryValue(QStringLiteral("select coalesce(json_agg(distinct transaction_id), '[]')::text"
                                                                 " from nav_trans where transaction_id = any($1)"),
                                                  {PgTextArray(azonositok)})
                                    .toString()
                                    .toUtf8();
        for (const QJsonValue a : QJsonDocument::fromJson(json).array())
            ismert.insert(a.toString());
    }
    for (const auto& t : lista) {
        if (ismert.contains(t.TransactionId))
            continue;
        QList<TNavProcessingResult> eredmenyek;
        const auto s = Gw.QueryTransactionStatus(t.TransactionId, true, eredmenyek);
        // One transaction that cannot be read ends the search, because it might be the one sought;
        // going on could end in sending the invoice twice.
        if (!s.Ok()) {
            Uzenet(Sor.Kod, s.ErrorCode, QStringLiteral("Tranzakció állapota: ") + s.Text());
            return;
        }
        // The match is byte for byte against the document this row would send. The state, the
        // transaction id and the history step are then committed together, as after a direct
        // success in Bekuld.
        for (const auto& e : eredmenyek)
            if (e.OriginalRequest == dokumentum) {
                TPgTransaction tr(FConn);
                FConn->ExecSQL(QStringLiteral("update nav_trans set statusz = 'befogadva', transaction_id = $2,"
                                              " nav_statusz = $3, uzenet = null, x_mod_date = now() where kod = $1"),
                               {Sor.Kod, t.TransactionId, e.InvoiceStatus});
                Lepes(Sor.Kod, KBefogadva, t.TransactionId, {}, s.Body);
                tr.Commit();
                return;
            }
    }
    // Reached when no listed transaction matched.
    if (fogadta) {
        // The service said it holds the request: it is looked for again on
        // the next pass, never sent twice.
        Uzenet(Sor.Kod, KNemEgyedi,
               QStringLiteral("A NAV már fogadta a kérést (%1); a tranzakció azonosítója lekérdezésre vár.").arg(requestId));
        return;
    }
    // The service has none: the first sending never arrived.
    Bekuld(Sor, Gw, requestId, true);
}

// Asks for the processing result of an accepted transaction. DONE and ABORTED are final and take
// the row out of the selection in EgyKor; with any other status it stays "befogadva" and is asked
// about again.
void TNavKuldo::Allapot(const TNavKuldoSor& Sor, TNavGateway& Gw)
{
    QList<TNavProcessingResult> eredmenyek;
    const auto a = Gw.QueryTransactionStatus(Sor.TransactionId, false, eredmenyek);
    // A good answer with an empty result list is handled like a failure: the state stays and only
    // the message changes.
    if (!a.Ok() || eredmenyek.isEmpty()) {
        Uzenet(Sor.Kod, a.ErrorCode, QStringLiteral("Tranzakció állapota: ") + a.Text());
        return;
    }
    // Bekuld sends one document in a transaction, so the first result is the one that belongs to
    // the row.
    const auto& e = eredmenyek.first();
    QString uj;
    if (e.InvoiceStatus == QLatin1String("DONE"))
        uj = e.HasWarning ? QStringLiteral("feldolgozva_figyelmeztetessel") : QStringLiteral("feldolgozva");
    else if (e.InvoiceStatus == QLatin1String("ABORTED"))
        uj = QStringLiteral("feldolgozva_hibaval");
    const QString uzenet = e.Messages.join(QLatin1Char('\n'));
    TPgTransaction tr(FConn);
    // A null $2 keeps the present state: for a status of PROCESSING uj is empty, statusz remains
    // "befogadva" and only nav_statusz, the message and the query time change.
    FConn->ExecSQL(QStringLiteral("update nav_trans set statusz = coalesce($2, statusz), nav_statusz = $3,"
                                  " uzenet = nullif($4, ''), utolso_lekerdezes_ideje = now(), x_mod_date = now()"
                                  " where kod = $1"),
                   {Sor.Kod, uj.isEmpty() ? QVariant() : QVariant(uj), e.InvoiceStatus, uzenet});
    // Only a final state gets a history step, so repeated polling does not fill the table.
    if (!uj.isEmpty())
        Lepes(Sor.Kod, uj, uzenet, {}, a.Body);
    tr.Commit();
}

// Appends a step to the row's history. It opens no transaction: callers run it inside the one that
// changes nav_trans. Indok depends on the state: the request id for "bekuldve", the transaction id
// for "befogadva", the message for an error or a final result.
void TNavKuldo::Lepes(int Kod, const QString& Statusz, const QString& Indok, const QByteArray& Kuldott,
                      const QByteArray& Valasz)
{
    FConn->ExecSQL(QStringLiteral("insert into nav_trans_hist (trans_kod, x_ins_user, statusz, statuszindok, kuldottxml,"
                                  " valaszxml, verzio) values ($1, 0, $2, $3, $4, $5, '3.0')"),
                   {Kod, Statusz, Indok, QString::fromUtf8(Kuldott), QString::fromUtf8(Valasz)});
}

// Records why a step did not settle the row. It leaves statusz alone, so the row remains due for
// the next pass, and stores an empty service code as null.
void TNavKuldo::Uzenet(int Kod, const QString& NavStatusz, const QString& Uzenet)
{
    FConn->ExecSQL(QStringLiteral("update nav_trans set nav_statusz = nullif($2, ''), uzenet = $3, x_mod_date = now()"
                                  " where kod = $1"),
                   {Kod, NavStatusz, Uzenet});
}

// Writes the client log, then queues a mail to the developers if the failure is new. Sor.Uzenet is
// the message read at the claim, before this pass changed it, so a repeated error is recognised.
// The test is "contains" because Bekuld may have stored the text behind a prefix. Without a
// mailbox setting only the log is written.
void TNavKuldo::Naplo(const TNavKuldoSor& Sor, const QString& Egyedi, const QStringList& Lepesek,
                      const QString& Hibak, bool Sikeres)
{
    QString rekord;
    // A failure before any request id exists, such as missing keys, gets a random identifier of 32
    // hexadecimal digits in the same form.
    const QString kod =
        Egyedi.isEmpty() ? QStringLiteral("SZFEL_") + QUuid::createUuid().toString(QUuid::Id128).toUpper() : Egyedi;
    try {
        rekord = FConn->QueryValue(QStringLiteral("insert into nav_kliens_log (x_ins_user, szamla_kod, egyedi_kod, naplo,"
                                                  " hibak, sikeres) values (0, $1, $2, $3, $4, $5) returning kod"),
                                   {Sor.SzamfoKod, kod, Lepesek.join(QLatin1Char('\n')), Hibak, Sikeres})
                     .toString()
                 + QLatin1Char('/') + kod;
    } catch (const Exception& e) {
        // The client log never stops a report.
        TervixNaplo::NaplozHiba(QStringLiteral("NAV Online kliens DB naplózás nem sikerült. A hibaüzenet: ") + e.Message());
    }
    // A failure the row already carries was reported when it first came.
    if (Sikeres || FBeallitas.FejlesztoiPostafiok.isEmpty() || (!Hibak.isEmpty() && Sor.Uzenet.contains(Hibak)))
        return;
    // Separate from the logging above, so the mail is queued even if the log insert failed; the
    // record reference in it is then empty. An error here is only logged, as the state of the
    // invoice is already stored.
    try {
        const TNavHibaLevel l = NavHibaLevel(Sor.NyomdaKod, FBeallitas.TelepitesNev, rekord, Sor.SzamfoKod, kod, Hibak,
                                             Lepesek.join(QStringLiteral("\r\n")));
        // Commas and semicolons both separate addresses and empty parts are dropped, so "a;b,,c"
        // queues three mails.
        for (const QString& cim : FBeallitas.FejlesztoiPostafiok.split(QRegularExpression(QStringLiteral("[,;]")),
                                                                        Qt::SkipEmptyParts))
            FConn->ExecSQL(QStringLiteral("insert into mailtosend (cimzett, targy, uzenet) values ($1, $2, $3)"),
                           {cim.trimmed(), l.Targy, l.Torzs});
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("Email bejegyzési hiba: ") + e.Message());
    }
}

// Builds the subject and body of the error mail without touching the database. The log record
// reference stays readable at the top, while the details go into the block made by
// MakeScrambledBlock.
TNavHibaLevel NavHibaLevel(int NyomdaKod, const QString& NyomdaNev, const QString& NaploRekord, int SzamlaKod,
                           const QString& EgyediKod, const QString& Hibak, const QString& Naplo)
{
    const QString vonal(20, u'+');
    // The first line joins 32 random hexadecimal digits and NyomdaKod as eight more: 255 gives
    // 000000FF. The cast to unsigned keeps a negative code at eight digits as well, so -1 gives
    // FFFFFFFF.
    const QStringList sorok = {
        QStringLiteral("XCP: ") + QUuid::createUuid().toString(QUuid::Id128).toUpper()
            + QStringLiteral("%1").arg(uint(NyomdaKod), 8, 16, QLatin1Char('0')).toUpper() + QStringLiteral(" / ")
            + NyomdaNev,
        QStringLiteral("Számla ID: ") + QString::number(SzamlaKod),
        QStringLiteral("Egyedi kód: ") + EgyediKod,
        QStringLiteral("Hibák: "), vonal, QString(), Hibak, vonal,
        QStringLiteral("Napló: "), vonal, QString(), Naplo, vonal,
    };
    TNavHibaLevel l;
    l.Targy = QStringLiteral("NAV ONLINE Számla beküldési hiba (") + NyomdaNev + QLatin1Char(')');
    l.Torzs = QStringLiteral("NKL-RECID: ") + NaploRekord + QStringLiteral("\r\n\r\n")
              + kxcrypttools::MakeScrambledBlock(sorok.join(QStringLiteral("\r\n")));
    return l;
}
