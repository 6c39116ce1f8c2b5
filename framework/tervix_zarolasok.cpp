/*
 * Keeps record locks for the application in two PostgreSQL tables: tvxdb_kapcsolatok holds
 * registered sessions, tvxdb_zarolasok the locked name and code pairs, and egyedi_id joins them.
 * Kapcsolat_Inicializalas has to register the connection before a lock can be taken.
 * Zar_Letrehozasa then inserts a lock row, or has ExamineLock judge the present holder and clear
 * away the rows of a dead session. TTvxRekordZarolo ties one lock to the life of an object, using
 * the shared instance from GlobalZarolasObjektum. The remaining functions collect host data and
 * write general log entries, pruning old ones.
 */
#include "framework/tervix_zarolasok.h"

#include "base/kxdstools.h"
#include "base/kxsystools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <memory>
#include <optional>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace {

using TQueryPtr = std::unique_ptr<TTervixQuery>;

QString YesNo(bool v)
{
    return kxsystools::BoolToYesNo(v);
}

const QString NotRegistered = QStringLiteral(
    "A zárolás funkcióhoz már megnyitott adatbázis kapcsolat, és kapcsolat regisztráció szükséges!");

}  // namespace

// ------------------------------------------------------------ the lock component

TTervix_Zarolas_Objektum::TTervix_Zarolas_Objektum(QObject* aOwner) : QObject(aOwner) {}

// Does not touch the database: to remove the session's rows, Kapcsolat_Zarasa must run while the
// connection is still up. Rows left behind are picked up later by StaleCleanup or ExamineLock.
TTervix_Zarolas_Objektum::~TTervix_Zarolas_Objektum() = default;

// Asked afresh at each use and not stored, because the default connection can change;
// FRegisteredOn remembers the one that was registered.
TPgConnection* TTervix_Zarolas_Objektum::Kapcsolat() const
{
    return DefaultPgConnection();
}

bool TTervix_Zarolas_Objektum::A_Kapcsolat_Aktiv() const
{
    TPgConnection* c = Kapcsolat();
    return c && c->Connected();
}

// This is the gate of the lock methods. When it is false they return without raising, so a program
// without a connection or without the two tables runs on with no locking.
bool TTervix_Zarolas_Objektum::A_Kapcsolat_Alkalmas_Zarolasra() const
{
    // A registration belongs to the connection it was made on.
    return A_Kapcsolat_Aktiv() && FVannakNyilvantartoTablak && FRegisteredOn == Kapcsolat();
}

QString TTervix_Zarolas_Objektum::Kapcsolat_Azonosito_Mezo_Nev() const
{
    return A_Kapcsolat_Alkalmas_Zarolasra() ? FPIDMezo : QString();
}

// Returns an SQL fragment that joins process id, session start, client address and client port
// with hyphens. The coalesce calls matter because joining a null would make the whole text null.
// aIDMezo goes into the SQL as written, so it must be a column name.
QString TTervix_Zarolas_Objektum::Egyedi_KapcsolatInfo_SQL(const QString& aIDMezo)
{
    // The session's start makes a reused process id a different identity.
    // Written in fixed forms (UTC start, empty address on a local socket) so
    // that every session computes the same text for one backend.
    return QStringLiteral("SUBSTRING( cast(") + aIDMezo + QStringLiteral(" as varchar(20))") +
           QStringLiteral("||'-'||") +
           QStringLiteral(" to_char(backend_start at time zone 'UTC', 'YYYY-MM-DD HH24:MI:SS.US') ") +
           QStringLiteral("||'-'||") + QStringLiteral(" coalesce(host(client_addr), '') ") +
           QStringLiteral("||'-'||") + QStringLiteral(" coalesce(cast(client_port as varchar(10)), '') ") +
           QStringLiteral(" FROM 1 FOR 1000)");
}

// The query gets no owner object, so the caller must free it; the callers here hold it in a
// TQueryPtr.
TTervixQuery* TTervix_Zarolas_Objektum::NewQuery(const QString& SQL, bool Editable)
{
    return CreateTervixQuery(nullptr, SQL, Editable);
}

void TTervix_Zarolas_Objektum::Alapertelmezett_Alkalmazas_Infok_Generalasa(TTervix_Kapcs_Parameterek& o)
{
    Naploz(QStringLiteral("Alapértelmezett alkalmazás információk keresése."));
    // Cleared first, so that a value which cannot be read below stays empty instead of keeping an
    // old one.
    o = {};
    // completeBaseName cuts at the last dot only: a program file named app.v2.bin gives "app.v2".
    const QFileInfo fi(TervixNaplo::ProgramFajlNev());
    o.Alkalmazas_Nev = fi.completeBaseName();
    o.Alkalmazas_Utvonal = fi.absolutePath();
    o.Alkalmazas_Verzio = TervixNaplo::ProgramVerzio();
    Naploz(QStringLiteral("Alkalmazás név, útvonal és verzió:\r") + o.Alkalmazas_Nev + u'\r' +
           o.Alkalmazas_Utvonal + u'\r' + o.Alkalmazas_Verzio);
    try {
        o.KomputerNev = Tervix_Zarolasok::HostNev();
        Naploz(QStringLiteral("Számítógép név: ") + o.KomputerNev);
        o.WindowsUserNev = QString::fromLocal8Bit(qgetenv("USER"));
        Naploz(QStringLiteral("Felhasználó név: ") + o.WindowsUserNev);
        // Same source as KomputerNev above, so both fields carry the same name.
        o.HostNev = Tervix_Zarolasok::HostNev();
        Naploz(QStringLiteral("Hostnév: ") + o.HostNev);
        o.IPCim = Tervix_Zarolasok::IPCimekSzoveg();
        Naploz(QStringLiteral("IP címek: ") + o.IPCim);
    } catch (...) {
        // The machine data is informative: what could not be read stays empty.
    }
    Naploz(QStringLiteral("Alapértelmezett alkalmazás információk kinyerve."));
}

// Builds a ten-character id: six characters from the date and time, two from the host name and two
// random ones. Kapcsolat_Inicializalas stores it as extra_uid, and ExamineLock looks for it at the
// start of a session's application name. It therefore has to be generated before the registration
// that should record it.
void TTervix_Zarolas_Objektum::Extra_Egyedi_Azonosito_Generalasa()
{
    // Writes one base-60 digit: 0 to 9 as digits, 10 to 35 as a to z, 36 to 59 as A to X. Day 21
    // at 14:05:37.905 gives l, e, 5, B, and the milliseconds give f and 5 (905 = 15 * 60 + 5).
    auto ch = [](int v) {
        v %= 60;
        if (v < 10)
            return QChar(u'0' + v);
        if (v < 36)
            return QChar(u'a' + (v - 10));
        return QChar(u'A' + (v - 36));
    };
    const QDateTime now = QDateTime::currentDateTime();
    const QString comp = Tervix_Zarolasok::HostNev();
    qint64 sum = 0;
    for (QChar c : comp)
        sum += c.unicode();
    // The remainder is below 3600 and so fits two base-60 digits. For the name "ab" the sum is 97
    // + 98 = 195, times length 2 is 390, written as 6 and u (390 = 6 * 60 + 30). The product is
    // formed in 64 bits before it is reduced.
    const int s = int((qint64(comp.size()) * sum) % 3600);
    QRandomGenerator rnd(quint32(now.toMSecsSinceEpoch()));
    const QString id = QString() + ch(now.date().day()) + ch(now.time().hour()) + ch(now.time().minute()) +
         ch(now.time().second()) + ch(now.time().msec() / 60) + ch(now.time().msec() % 60) + ch(s / 60) +
         ch(s % 60) + ch(int(rnd.bounded(60))) + ch(int(rnd.bounded(60)));
    FExtra_Egyedi_Azonosito = id;
}

// Needed besides A_Kapcsolat_Alkalmas_Zarolasra: Kapcsolat_Inicializalas notes the tables and the
// connection early but the ids last, so a registration that failed halfway passes that gate and is
// stopped here.
void TTervix_Zarolas_Objektum::RequireRegistration() const
{
    if (!A_Kapcsolat_Aktiv() || FKapcsAzoRek.DB_Kapcsolat_ID.isEmpty() || FKapcsAzoRek.Egyedi_KapcsAzo.isEmpty())
        throw Exception(NotRegistered);
}

// What a caller may run inside its own transaction (a lock taken, a
// session's rows removed, a log entry) works in a savepoint of it, so that
// a failure rolls back alone; the registration of the connection and its
// clean-up are transactions of their own.
void TTervix_Zarolas_Objektum::DeleteSessionRows(const QString& aEgyediID)
{
    // One unit for both deletes, so a failure cannot remove the session row and leave its locks.
    // The id may be the own one, from Kapcsolat_Zarasa, or that of a dead session, from
    // ExamineLock.
    TPgTransaction tr(Kapcsolat(), TPgTransactionMode::SavepointIfOpen);
    TervixQuery::ExecSQLParams(QStringLiteral("delete from tvxdb_kapcsolatok where egyedi_id = :eid"),
                               {QStringLiteral("eid")}, {aEgyediID});
    TervixQuery::ExecSQLParams(QStringLiteral("delete from tvxdb_zarolasok where egyedi_id = :eid"),
                               {QStringLiteral("eid")}, {aEgyediID});
    tr.Commit();
}

// Two passes, each in its own transaction: first session rows without a live process, then locks
// without a session row. The order matters, because the first pass turns the locks of the sessions
// it removes into orphans for the second. Database errors are logged and not raised, so that
// registration can go on.
void TTervix_Zarolas_Objektum::StaleCleanup()
{
    Naploz(QStringLiteral("Aktuális idő: ") + DateTimeToStr(Now()));
    Naploz(QStringLiteral("Előző idő: ") + DateTimeToStr(FLastTime));
    Naploz(QStringLiteral("Letelt az idő limit, kitöröljük a nem létező kapcsolat rekordokat."));
    try {
        // A coarse test that compares process ids alone, which is why a row must also be over
        // seven days old. A reused process id keeps an old row here; ExamineLock makes the finer
        // comparison with the session's start.
        TQueryPtr q(NewQuery(QStringLiteral("select * from tvxdb_kapcsolatok where db_kapcs_id not in "
                                            "(select cast(") + FPIDMezo +
                                 QStringLiteral(" as varchar(20)) from pg_stat_activity)") +
                                 QStringLiteral(" and letrehozva < current_timestamp - interval '7' day "),
                             true));
        TPgTransaction tr(Kapcsolat());
        q->Open();
        // There is no Next call: Delete shrinks the open set, and the loop ends when nothing is
        // left.
        while (!q->IsEmpty()) {
            Naploz(QStringLiteral("Törlendő elavult kapcsolat ID: ") + q->FBN(QStringLiteral("egyedi_id"))->AsString());
            q->Delete();
            Naploz(QStringLiteral(" - törölve."));
        }
        tr.Commit();
    } catch (const Exception& e) {
        NaplozHiba(e.Message());
    }
    Naploz(QStringLiteral("Az elárvult zárolási rekordok törlése."));
    try {
        TQueryPtr q(NewQuery(QStringLiteral("select * from tvxdb_zarolasok z where not exists "
                                            "(select 1 from tvxdb_kapcsolatok k where k.egyedi_id = z.egyedi_id)"),
                             true));
        TPgTransaction tr(Kapcsolat());
        q->Open();
        while (!q->IsEmpty()) {
            Naploz(QStringLiteral("Törlendő elavult zárolás rekord: ") + q->FBN(QStringLiteral("entitas_nev"))->AsString() +
                   u' ' + q->FBN(QStringLiteral("entitas_kod"))->AsString());
            q->Delete();
        }
        tr.Commit();
    } catch (const Exception& e) {
        NaplozHiba(e.Message());
    }
    // Stamped even after a failed pass, so the next try waits for the time limit as well.
    FLastTime = Now();
}

// Registers the current connection: finds the process id column, has the server compute the
// session's identity, clears stale rows when due, and writes the session row. With no connection
// or without the tables it returns quietly and locking stays off; other failures are raised again
// with a common prefix.
void TTervix_Zarolas_Objektum::Kapcsolat_Inicializalas(const TTervix_Kapcs_Parameterek& p)
{
    // Drops an earlier registration first, including its rows if it was made on the connection
    // still in use.
    Kapcsolat_Zarasa(false);
    try {
        Naploz(QStringLiteral("Kapcsolat beazonosítás kezdete."));
        TTervix_KapcsolatAzonositas_Rekord rek;
        Naploz(QStringLiteral("Lokális: ") + YesNo(A_Kapcsolat_Aktiv()));
        if (!A_Kapcsolat_Aktiv())
            return;
        FVannakNyilvantartoTablak = TervixQuery::TableExists(QStringLiteral("tvxdb_kapcsolatok")) &&
                                    TervixQuery::TableExists(QStringLiteral("tvxdb_zarolasok"));
        FRegisteredOn = Kapcsolat();
        // When the connection object is destroyed the ids bound to it are forgotten, so they
        // cannot be used with a successor.
        FRegisteredWatch =
            connect(FRegisteredOn.data(), &QObject::destroyed, this, [this] { Kapcsolat_Zarasa(false); });
        Naploz(QStringLiteral("Háttér táblák: ") + YesNo(FVannakNyilvantartoTablak));
        Naploz(QStringLiteral("Alkalmas zárolásra: ") + YesNo(A_Kapcsolat_Alkalmas_Zarolasra()));
        if (!A_Kapcsolat_Alkalmas_Zarolasra())
            return;
        {
            // Selects no rows, since only the field list is needed: depending on the server's
            // version the process id column is called pid or procpid.
            TQueryPtr q(NewQuery(QStringLiteral("select * from pg_stat_activity where 0=1"), false));
            q->Open();
            FPIDMezo = q->FindField(QStringLiteral("pid")) ? QStringLiteral("pid") : QStringLiteral("procpid");
        }
        {
            // The identity comes from the same SQL expression that ExamineLock applies to other
            // sessions, so the two texts can be compared for equality.
            TQueryPtr q(NewQuery(QStringLiteral(" select ") + FPIDMezo + QStringLiteral(", ") +
                                     Egyedi_KapcsolatInfo_SQL(FPIDMezo) + QStringLiteral(" from ") +
                                     KapcsolatInfo_Tabla_Nev() + QStringLiteral(" where ") + FPIDMezo +
                                     QStringLiteral(" = ") + QStringLiteral(" pg_backend_pid() "),
                                 false));
            q->Open();
            if (q->IsEmpty())
                throw Exception(QStringLiteral("Az adatbázis saját kapcsolat információk kinyerése nem sikerült!"));
            // Read by position, because the computed second column has no alias in this query.
            rek.DB_Kapcsolat_ID = q->Fields()[0]->AsString();
            rek.Egyedi_KapcsAzo = q->Fields()[1]->AsString();
        }
        Naploz(Format(QStringLiteral("Kapcsolat ID/Azonosító: \"%s\"/\"%s\""),
                      {rek.DB_Kapcsolat_ID, rek.Egyedi_KapcsAzo}));
        const TDateTime now = Now();
        // Dates count in days, so 150.0 / 86400.0 is 150 seconds. Cleanup runs the first time,
        // after the clock has been set back, or when the limit has passed: after a run at 12:00:00
        // a call at 12:02:00 skips it and one at 12:02:31 does it.
        if (FLastTime == 0 || now < FLastTime || now - FLastTime > 150.0 / 86400.0)
            StaleCleanup();

        Naploz(QStringLiteral("Saját kapcsolat regisztrálás kezdete."));
        Naploz(QStringLiteral("Megnyitás."));
        {
            // Removing the former row and adding the new one form one transaction, so registering
            // again under the same identity neither doubles the row nor loses it on failure.
            TPgTransaction tr(Kapcsolat());
            Naploz(QStringLiteral("Törlendő előző rekord."));
            TervixQuery::ExecSQLParams(QStringLiteral("delete from tvxdb_kapcsolatok where egyedi_id = :eid"),
                                       {QStringLiteral("eid")}, {rek.Egyedi_KapcsAzo});
            Naploz(QStringLiteral("Rekord felvétele."));
            TQueryPtr q(NewQuery(QStringLiteral("select * from tvxdb_kapcsolatok where egyedi_id = :eid"), true));
            q->ParamByName(QStringLiteral("eid"))->SetAsString(rek.Egyedi_KapcsAzo);
            q->Open();
            q->Append();
            q->FBN(QStringLiteral("egyedi_id"))->SetAsString(rek.Egyedi_KapcsAzo);
            q->FBN(QStringLiteral("db_kapcs_id"))->SetAsString(rek.DB_Kapcsolat_ID);
            q->FBN(QStringLiteral("alkalmazas_nev"))->SetAsString(p.Alkalmazas_Nev);
            q->FBN(QStringLiteral("alkalmazas_verzio"))->SetAsString(p.Alkalmazas_Verzio);
            q->FBN(QStringLiteral("alkalmazas_utvonal"))->SetAsString(p.Alkalmazas_Utvonal);
            // Writes a column only if the table has it, so a table lacking one of these can still
            // take the registration.
            auto opt = [&](const char* name, const QString& v) {
                if (TField* f = q->FindField(QString::fromLatin1(name)))
                    f->SetAsString(v);
            };
            opt("szam_info_hostnev", p.HostNev);
            opt("szam_info_nev", p.KomputerNev);
            opt("szam_info_user_nev", p.WindowsUserNev);
            opt("szam_info_ipcim", p.IPCim);
            opt("extra_uid", FExtra_Egyedi_Azonosito);
            q->Post();
            tr.Commit();
        }
        Naploz(QStringLiteral(" - mentve."));
        Naploz(QStringLiteral("Saját kapcsolat regisztrálás vége."));
        // Set only after the commit. If anything above fails the ids stay empty and
        // RequireRegistration refuses lock operations.
        FKapcsAzoRek = rek;
        Naploz(QStringLiteral("Kapcsolat beazonosítás vége."));
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("A DB kapcsolat beazonosítása nem sikerült. Hibaüzenet: ") + e.Message());
    }
}

// Adds the user to the session row, from which ExamineLock later tells others who holds a lock. It
// needs a finished registration and raises without one, but does nothing when the connection is
// not fit for locking.
void TTervix_Zarolas_Objektum::Kapcsolat_Felhasznalo_Beallitas(int aFelhKod, const QString& aFelhNev)
{
    Naploz(QStringLiteral("A felhasználó beállítás kezdete."));
    if (A_Kapcsolat_Alkalmas_Zarolasra()) {
        Naploz(QStringLiteral("A kapcsolat alkalmas zárolásra."));
        RequireRegistration();
        Naploz(QStringLiteral("A kapcsolat rekord megnyitása: ") + FKapcsAzoRek.Egyedi_KapcsAzo);
        TQueryPtr q(NewQuery(QStringLiteral("select * from tvxdb_kapcsolatok where egyedi_id = :eid"), true));
        q->ParamByName(QStringLiteral("eid"))->SetAsString(FKapcsAzoRek.Egyedi_KapcsAzo);
        q->Open();
        // A missing session row is logged and not created anew.
        if (!q->IsEmpty()) {
            Naploz(Format(QStringLiteral("A kód/név beírása: %d/%s"), {aFelhKod, aFelhNev}));
            q->Edit();
            q->FBN(QStringLiteral("felhasznalo_kod"))->SetAsInteger(aFelhKod);
            q->FBN(QStringLiteral("felhasznalo_nev"))->SetAsString(aFelhNev);
            q->Post();
            Naploz(QStringLiteral(" - kész."));
        } else {
            Naploz(QStringLiteral("Üres rekord!"));
        }
    }
    Naploz(QStringLiteral("A felhasználó beállítás vége."));
}

// Ends the registration. With aMarLevalt true the database is left alone and only the stored state
// is cleared, for a connection that has already gone.
void TTervix_Zarolas_Objektum::Kapcsolat_Zarasa(bool aMarLevalt)
{
    Naploz(QStringLiteral("A zárolás kapcsolat lezárás kezdete. Már levált: ") + YesNo(aMarLevalt));
    Naploz(Format(QStringLiteral("Zárolási infok: %s/%s"),
                  {FKapcsAzoRek.DB_Kapcsolat_ID, FKapcsAzoRek.Egyedi_KapcsAzo}));
    // The rows are deleted only over the connection they were registered on; after a switch to
    // another connection they are left to the stale clean-up.
    if (!aMarLevalt && !FKapcsAzoRek.DB_Kapcsolat_ID.isEmpty() && !FKapcsAzoRek.Egyedi_KapcsAzo.isEmpty() &&
        A_Kapcsolat_Aktiv() && FRegisteredOn == Kapcsolat()) {
        Naploz(QStringLiteral("A kapcsolat adatok eltakarításának kezdete."));
        // A failed delete must not stop the reset below, otherwise the object would go on using
        // the old identity.
        try {
            Naploz(QStringLiteral("Saját kapcsolat rekord törlése: ") + FKapcsAzoRek.Egyedi_KapcsAzo);
            Naploz(QStringLiteral("Saját zárolás rekordok törlése."));
            DeleteSessionRows(FKapcsAzoRek.Egyedi_KapcsAzo);
            Naploz(QStringLiteral(" - kész."));
        } catch (const Exception& e) {
            Naploz(QStringLiteral("Ismeretlen hiba: ") + e.Message());
        }
        Naploz(QStringLiteral("A kapcsolat adatok eltakarításának vége."));
    }
    Naploz(QStringLiteral("Információk nullázása."));
    // Must follow the delete, which needs the id. FExtra_Egyedi_Azonosito is not reset and so
    // serves the next registration too.
    FKapcsAzoRek = {};
    FPIDMezo.clear();
    FVannakNyilvantartoTablak = false;
    FRegisteredOn = nullptr;
    // Without this the end of a former connection could wipe out a registration made later on
    // another one.
    QObject::disconnect(FRegisteredWatch);
    Naploz(QStringLiteral("A zárolás kapcsolat lezárás vége."));
}

// Judges the lock row on which the query stands. True means the row was cleared away because its
// owner is missing or dead; false means it still counts, and Info then describes the holder. The
// query must be open, on a row and editable, since a row without an owner is deleted through it.
bool TTervix_Zarolas_Objektum::ExamineLock(TTervixQuery* lock, QString& Info)
{
    Naploz(QStringLiteral("Zárolás vizsgálat kezdete."));
    // The destructor writes the closing log line on each way out, exceptions included.
    struct End {
        ~End() { Naploz(QStringLiteral("Zárolás vizsgálat vége.")); }
    } end;
    const QString eid = lock->FBN(QStringLiteral("egyedi_id"))->AsString();
    Naploz(QStringLiteral("Egyedi ID: ") + eid);
    if (eid.isEmpty()) {
        Naploz(QStringLiteral("A rekord üres kóddal szerepel, töröljük."));
        lock->Delete();
        Naploz(QStringLiteral(" - törölve."));
        return true;
    }
    Naploz(QStringLiteral("A zárolás egyedi kapcsolatának keresése."));
    TQueryPtr conn(NewQuery(QStringLiteral("select * from tvxdb_kapcsolatok where egyedi_id = :eid"), false));
    conn->ParamByName(QStringLiteral("eid"))->SetAsString(eid);
    conn->Open();
    const bool hasConn = !conn->IsEmpty();
    Naploz(QStringLiteral("Van ilyen kapcsolat: ") + YesNo(hasConn));
    // A foreign lock counts only while its session is proved alive; the own session needs no such
    // test.
    if (eid != FKapcsAzoRek.Egyedi_KapcsAzo) {
        Naploz(QStringLiteral("Idegen zárolás."));
        bool alive = false;
        // With no session row, or with a stored process id that is not a number, alive stays false
        // and the lock is treated as abandoned.
        if (hasConn) {
            const QString pid = conn->FBN(QStringLiteral("db_kapcs_id"))->AsString();
            const QString extra = conn->FBN(QStringLiteral("extra_uid"))->AsString().trimmed();
            Naploz(QStringLiteral("Van-e ilyen élő adatbázis kapcsolat? PID: ") + pid);
            bool pidOk = false;
            const int pidNum = pid.toInt(&pidOk);
            if (pidOk) {
                // Looks for the process within the current database only. The names are compared
                // in upper case on both sides.
                TQueryPtr live(NewQuery(
                    QStringLiteral("select ") + FPIDMezo + QStringLiteral(", ") + Egyedi_KapcsolatInfo_SQL(FPIDMezo) +
                        QStringLiteral(" as GEN_UID ") + QStringLiteral(",") + KapcsolatInfo_Mezo_AppNev() +
                        QStringLiteral(" from ") + KapcsolatInfo_Tabla_Nev() + QStringLiteral(" where ") + FPIDMezo +
                        QStringLiteral(" = :pid ") + QStringLiteral(" and upper(datname) = :dbname "),
                    false));
                live->ParamByName(QStringLiteral("pid"))->SetAsInteger(pidNum);
                live->ParamByName(QStringLiteral("dbname"))->SetAsString(Kapcsolat()->CurrentDatabase().toUpper());
                live->Open();
                // Either of two signs proves the session alive: its application name starts with
                // the extra id in angle brackets, or its computed identity equals the stored one.
                // A reused process id fails the second test because its start time differs. An
                // empty extra id is skipped, as it would match bare brackets.
                const QString prefix = u'<' + extra + u'>';
                for (; !live->Eof() && !alive; live->Next()) {
                    if (!extra.isEmpty() && live->FBN(KapcsolatInfo_Mezo_AppNev())->AsString().startsWith(prefix))
                        alive = true;
                    if (live->FBN(QStringLiteral("GEN_UID"))->AsString() == eid)
                        alive = true;
                }
            }
            Naploz(QStringLiteral("Élő: ") + YesNo(alive));
        }
        if (!alive) {
            Naploz(QStringLiteral("A kapcsolatot nem találtam, eltakaríthatóak a rekordjai."));
            // Removes the dead session's row and all of its locks, not just the one examined.
            DeleteSessionRows(eid);
            return true;
        }
    } else {
        Naploz(QStringLiteral("Saját zárolás."));
        // The holder's details come from the session row, so without it the own lock cannot be
        // described.
        if (!hasConn)
            throw Exception(QStringLiteral("A saját DB kapcsolat információs rekord nem található!"));
    }
    Naploz(QStringLiteral("Felhasználói név csere."));
    // The stored value is looked up as a user code; if a non-empty name is found it replaces the
    // code in the message.
    QString user = conn->FBN(QStringLiteral("felhasznalo_nev"))->AsString();
    try {
        QVariant nev;
        TQueryPtr u(NewQuery(QStringLiteral("select nev from felhasznalo where userkod = :u"), false));
        u->ParamByName(QStringLiteral("u"))->SetAsString(user);
        u->Open();
        if (!u->IsEmpty() && !u->Fields()[0]->AsString().isEmpty())
            user = u->Fields()[0]->AsString();
    } catch (...) {
        // Without a name the user code stands in the connection info.
    }
    Naploz(QStringLiteral("Kapcsolat info összeállítása."));
    // Starts with a line break because Zar_Letrehozasa appends it directly to its error message.
    Info = QStringLiteral("\rFelhasználói név: ") + user + QStringLiteral("\rZárolás időpontja: ") +
           lock->FBN(QStringLiteral("letrehozva"))->AsString() + QStringLiteral("\rElem név: ") +
           lock->FBN(QStringLiteral("entitas_nev"))->AsString() + QStringLiteral("\rElem kód: ") +
           lock->FBN(QStringLiteral("entitas_kod"))->AsString();
    return false;
}

// Takes a lock, or with aCsakVizsgalat only asks whether the pair is free. The question returns
// true for free and false for held, yet still clears an abandoned lock. Taking returns true or
// raises; false then means that locking is not available. A lock is not re-entrant: a second
// request by the same session for the same pair is refused like a foreign one.
bool TTervix_Zarolas_Objektum::Zar_Letrehozasa(const QString& aEntitasNev, const QString& aEntitasKod,
                                               bool aCsakVizsgalat)
{
    if (!A_Kapcsolat_Alkalmas_Zarolasra())
        return false;
    Naploz((aCsakVizsgalat ? QStringLiteral("Zárolás vizsgálata. ") : QStringLiteral("Zárolás létrehozása. ")) +
           QStringLiteral("Entitás név/kód: ") + aEntitasNev + u' ' + aEntitasKod);
    RequireRegistration();
    Naploz(QStringLiteral("Rekord megnyitás előkészítése."));
    // Lower case makes names that differ only in case share one lock. Zar_Elengedese has to
    // convert in the same way to find the row.
    const QString nev = aEntitasNev.toLower();
    const QString kod = aEntitasKod.toLower();
    TQueryPtr q(NewQuery(
        QStringLiteral("select * from tvxdb_zarolasok where entitas_nev = :nev  and entitas_kod = :kod"), true));
    q->ParamByName(QStringLiteral("nev"))->SetAsString(nev);
    q->ParamByName(QStringLiteral("kod"))->SetAsString(kod);
    bool result = false;
    QString info;
    // Twenty attempts with pauses of 100 ms give a holder about two seconds to let go. A mere
    // question is decided in the first pass and does not wait.
    for (int attempt = 1; attempt <= 20; ++attempt) {
        Naploz(QStringLiteral("Megnyitás a ciklusban: ") + QString::number(attempt));
        if (!aCsakVizsgalat) {
            // The free case in one statement: the row is created unless the
            // key is taken; a taken key is examined below.
            Naploz(QStringLiteral("A zárolás rekord létrehozása."));
            try {
                TPgConnection* c = Kapcsolat();
                // In PostgreSQL a failed statement blocks the rest of its transaction. The
                // savepoint confines the failure, so the caller's transaction can go on; with no
                // transaction open it is not needed.
                std::optional<TPgSavepoint> sp;
                if (c->InTransaction())
                    sp.emplace(c);
                // Returns 1 when the row was inserted and 0 when the pair was already taken, so
                // two sessions racing for a lock cannot both see 1.
                const int n = c->ExecSQL(
                    QStringLiteral("insert into tvxdb_zarolasok (egyedi_id, entitas_nev, entitas_kod)"
                                   " values ($1, $2, $3) on conflict do nothing"),
                    {FKapcsAzoRek.Egyedi_KapcsAzo, nev, kod});
                if (sp)
                    sp->Commit();
                if (n == 1) {
                    Naploz(QStringLiteral(" - kész."));
                    result = true;
                    break;
                }
            } catch (const Exception& e) {
                Naploz(QStringLiteral("Sikertelen beszúrás: ") + e.Message());
                QThread::msleep(100);
                // Goes straight to the next attempt: the insert failed for another reason than a
                // taken pair, so there is no holder to examine.
                continue;
            }
        }
        q->Open();
        // Cleared in each pass so that the final message does not name a holder seen earlier who
        // has since gone.
        info.clear();
        Naploz(QStringLiteral("Létezik: ") + YesNo(!q->IsEmpty()));
        if (!q->IsEmpty()) {
            // The result is not needed: the reopened query shows whether the row is still there,
            // which also covers a holder who released it meanwhile.
            ExamineLock(q.get(), info);
            Naploz(QStringLiteral("Újranyitás."));
            q->Close();
            q->Open();
        }
        // The pair has become free since the first insert, so this pass can still take it through
        // the dataset.
        if (q->IsEmpty()) {
            if (aCsakVizsgalat) {
                result = true;
                break;
            }
            Naploz(QStringLiteral("A zárolás rekord létrehozása."));
            try {
                // A lost race must leave a caller's transaction usable for the next attempt.
                TPgTransaction tr(Kapcsolat(), TPgTransactionMode::SavepointIfOpen);
                q->Append();
                q->FBN(QStringLiteral("egyedi_id"))->SetAsString(FKapcsAzoRek.Egyedi_KapcsAzo);
                q->FBN(QStringLiteral("entitas_nev"))->SetAsString(nev);
                q->FBN(QStringLiteral("entitas_kod"))->SetAsString(kod);
                q->Post();
                tr.Commit();
                Naploz(QStringLiteral(" - kész."));
                result = true;
                break;
            } catch (const Exception& e) {
                Naploz(QStringLiteral("Sikertelen beszúrás: ") + e.Message());
                try {
                    // Takes the dataset out of insert state, so that it can be closed and opened
                    // again in the next pass.
                    q->Cancel();
                } catch (...) {
                    // The insert error is logged above; the cancel is best effort.
                }
            }
        } else if (aCsakVizsgalat) {
            break;
        }
        q->Close();
        QThread::msleep(100);
    }
    if (!aCsakVizsgalat) {
        Naploz(QStringLiteral("A zárolás sikerült: ") + YesNo(result));
        // With holder details the lock is reported as taken; without them the insert itself kept
        // failing or the holder had gone, and the general message is used.
        if (!result) {
            if (!info.isEmpty())
                throw Exception(QStringLiteral("Az adott elem már zárolva van!") + info);
            throw Exception(QStringLiteral("Nem sikerült a zárolás az adott elemen!"));
        }
    }
    Naploz(aCsakVizsgalat ? QStringLiteral("Zárolás vizsgálat vége.") : QStringLiteral("Zárolás létrehozása vége."));
    return result;
}

// The own id is part of the condition, so a lock held by another session is not touched. False
// means there was nothing to release or that locking is not available.
bool TTervix_Zarolas_Objektum::Zar_Elengedese(const QString& aEntitasNev, const QString& aEntitasKod)
{
    if (!A_Kapcsolat_Alkalmas_Zarolasra())
        return false;
    Naploz(QStringLiteral("Zár elengedés kezdete: ") + aEntitasNev + u' ' + aEntitasKod);
    RequireRegistration();
    Naploz(QStringLiteral("Saját zárolás keresés."));
    // The key holds one row at most: one statement deletes it.
    const bool deleted =
        Kapcsolat()->ExecSQL(QStringLiteral("delete from tvxdb_zarolasok where egyedi_id = $1 and entitas_nev = $2"
                                            " and entitas_kod = $3"),
                             {FKapcsAzoRek.Egyedi_KapcsAzo, aEntitasNev.toLower(), aEntitasKod.toLower()}) > 0;
    if (deleted) {
        Naploz(QStringLiteral("Törlendő zár: ") + aEntitasNev + u' ' + aEntitasKod);
        Naploz(QStringLiteral(" - törölve."));
    }
    Naploz(QStringLiteral("Zár elengedés vége."));
    return deleted;
}

// Releases this session's locks: those of one entity name, or all of them when aEntitasNev is
// empty.
void TTervix_Zarolas_Objektum::Minden_Zar_Torlese(const QString& aEntitasNev)
{
    if (!A_Kapcsolat_Alkalmas_Zarolasra())
        return;
    Naploz(QStringLiteral("Minden zárolás törlésének kezdete."));
    RequireRegistration();
    Naploz(Format(QStringLiteral("Egyedi azo/entitásnév: %s/%s"), {FKapcsAzoRek.Egyedi_KapcsAzo, aEntitasNev}));
    QString sql = QStringLiteral("select * from tvxdb_zarolasok where  egyedi_id = :eid ");
    if (!aEntitasNev.isEmpty())
        sql += QStringLiteral(" and entitas_nev = :nev ");
    TQueryPtr q(NewQuery(sql, true));
    q->ParamByName(QStringLiteral("eid"))->SetAsString(FKapcsAzoRek.Egyedi_KapcsAzo);
    if (!aEntitasNev.isEmpty())
        q->ParamByName(QStringLiteral("nev"))->SetAsString(aEntitasNev.toLower());
    // One transaction around the loop: either the whole selection is released or, on failure,
    // nothing.
    TPgTransaction tr(Kapcsolat());
    q->Open();
    while (!q->IsEmpty()) {
        Naploz(QStringLiteral("Törlendő zárolás rekord: ") + q->FBN(QStringLiteral("entitas_nev"))->AsString() + u' ' +
               q->FBN(QStringLiteral("entitas_kod"))->AsString());
        q->Delete();
        Naploz(QStringLiteral(" - törölve."));
    }
    tr.Commit();
    Naploz(QStringLiteral("Minden zárolás törlésének vége."));
}

// Created on first use and kept until the program ends. It starts unregistered, so
// Kapcsolat_Inicializalas must be called on it before its locks work.
TTervix_Zarolas_Objektum* GlobalZarolasObjektum()
{
    static std::unique_ptr<TTervix_Zarolas_Objektum> obj;
    if (!obj)
        obj = std::make_unique<TTervix_Zarolas_Objektum>();
    return obj.get();
}

// ------------------------------------------------------------ host facts

namespace Tervix_Zarolasok {

QString HostNev()
{
    char buf[256] = {};
    // One byte less than the zero-filled buffer is offered, so the text ends in a zero even when a
    // long name is cut. A failure gives an empty name.
    if (gethostname(buf, sizeof buf - 1) != 0)
        return QString();
    return QString::fromLocal8Bit(buf);
}

// Lists the IPv4 addresses that the resolver knows for the own host name, which need not be those
// of every network interface. The list is emptied first, and false means that it has stayed empty.
bool IPCimek(QStringList& aList)
{
    aList.clear();
    const QByteArray host = HostNev().toLocal8Bit();
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Naming one socket type keeps the resolver from returning the same address once per type;
    // contains() below drops repeats that remain.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    if (host.isEmpty() || getaddrinfo(host.constData(), nullptr, &hints, &res) != 0)
        return false;
    for (addrinfo* a = res; a; a = a->ai_next) {
        char text[INET_ADDRSTRLEN] = {};
        const auto* sin = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
        if (inet_ntop(AF_INET, &sin->sin_addr, text, sizeof text)) {
            const QString ip = QString::fromLatin1(text);
            if (!aList.contains(ip))
                aList << ip;
        }
    }
    // The result chain belongs to the caller of getaddrinfo. The early return above has nothing to
    // free, since the lookup did not succeed.
    freeaddrinfo(res);
    return !aList.isEmpty();
}

QString IPCimekSzoveg()
{
    QStringList l;
    return IPCimek(l) ? l.join(u',') : QStringLiteral("N/A");
}

// Stores one log entry and then removes a few very old ones. Failures go to the program's log and
// do not reach the caller, so logging cannot break the work being logged. Without a database
// connection the entry is dropped.
void AltalanosNaploElemLetrehozasa(int aUserKod, const QString& aKategoria, const QString& aAzonosito,
                                   const QString& aNaplo, const QString& aEgyebAzo, QIODevice* aAdat,
                                   const QString& aEgyebInfo)
{
    try {
        Naploz(QStringLiteral("Általános napló elem létrehozása. Paraméterek:\rFelh. kód: ") +
               QString::number(aUserKod) + QStringLiteral("\rKategória: ") + aKategoria +
               QStringLiteral("\rAzonosító: ") + aAzonosito);
        if (!DefaultPgConnection()) {
            Naploz(QStringLiteral("Nincs adatbázis kapcsolat, nem mentjük."));
            return;
        }
        Naploz(QStringLiteral("Beszúrás adatbázisba."));
        // Neither step may spoil a caller's open transaction, and a failed
        // clean-up keeps the entry.
        int newKod = 0;
        {
            TPgTransaction tr(DefaultPgConnection(), TPgTransactionMode::SavepointIfOpen);
            // Opens an empty set, as the query serves only to append a row.
            TQueryPtr q(CreateTervixQuery(nullptr, QStringLiteral("select * from altalanos_db_naplo where false"), true));
            q->Open();
            q->Append();
            q->FBN(QStringLiteral("user_kod"))->SetAsInteger(aUserKod);
            q->FBN(QStringLiteral("naplo"))->SetAsString(aNaplo);
            q->FBN(QStringLiteral("kategoria"))->SetAsString(aKategoria);
            q->FBN(QStringLiteral("azonosito"))->SetAsString(aAzonosito);
            // An optional column: a table without it still takes the entry.
            if (TField* f = q->FindField(QStringLiteral("egyeb_azo")))
                kxdstools::SetFieldStrOrNull(f, aEgyebAzo);
            if (aAdat) {
                // Stores the device from its beginning, wherever the caller left the position. The
                // device stays the caller's to free, and its position is at the end afterwards.
                aAdat->seek(0);
                q->FBN(QStringLiteral("adat"))->SetAsBytes(aAdat->readAll());
            }
            kxdstools::SetFieldStrOrNull(q->FBN(QStringLiteral("egyeb_info")), aEgyebInfo);
            q->Post();
            // The entry's key is read after Post and keeps the new row out of the pruning query
            // below.
            newKod = q->FBN(QStringLiteral("kod"))->AsInteger();
            tr.Commit();
        }
        TPgTransaction tr(DefaultPgConnection(), TPgTransactionMode::SavepointIfOpen);
        // Sixty months, five years, back from the server's clock, so a wrong clock on the
        // workstation does not make entries expire early.
        const TDateTime cutoff = IncMonth(TervixQuery::GetServerTime(), -60);
        Naploz(QStringLiteral(" - kész. Régiek keresése. Forduló nap: ") + FormatDateTime(QStringLiteral("ddddd"), cutoff));
        // At most 25 rows go in one call, which keeps it short; a backlog of 60 is gone after
        // three calls (25, 25, 10).
        TQueryPtr old(CreateTervixQuery(
            nullptr, QStringLiteral(" select kod,  idopont, user_kod, kategoria, azonosito, egyeb_azo from "
                                    "altalanos_db_naplo where  kod <> :kod and idopont < :hatar order by kod limit 25")));
        old->ParamByName(QStringLiteral("kod"))->SetAsInteger(newKod);
        old->ParamByName(QStringLiteral("hatar"))->SetAsDateTime(cutoff);
        old->Open();
        if (old->IsEmpty()) {
            tr.Commit();
            Naploz(QStringLiteral(" - nincs mit törölni."));
            return;
        }
        // The entries are collected first and logged in full before they are deleted. kods serves
        // the log, ids the delete.
        QStringList kods;
        QStringList lines;
        QVariantList ids;
        for (; !old->Eof(); old->Next()) {
            kods << old->Fields()[0]->AsString();
            ids << old->Fields()[0]->AsInteger();
            QString line;
            for (TField* f : old->Fields())
                line += u'\t' + f->AsString();
            lines << line;
        }
        Naploz(QStringLiteral("Túl régi napló bejegyzések, törlésre kerülnek: ") + kods.join(u',') + u'\r' +
               lines.join(u'\r'));
        // Builds one parameter per row: two ids give the names k0 and k1 and the list ":k0, :k1".
        // Names and ids keep the same order, which pairs them. The list has at least one item
        // because an empty result returned above; "in ()" would be a syntax error.
        QStringList names;
        for (int i = 0; i < ids.size(); ++i)
            names << QStringLiteral("k") + QString::number(i);
        QString in;
        for (const QString& n : names)
            in += (in.isEmpty() ? QStringLiteral(":") : QStringLiteral(", :")) + n;
        TervixQuery::ExecSQLParams(QStringLiteral("delete from altalanos_db_naplo where kod in (") + in +
                                       QStringLiteral(")"),
                                   names, ids);
        tr.Commit();
        Naploz(QStringLiteral(" - kész."));
    } catch (const std::exception& e) {
        NaplozHiba(QString::fromUtf8(e.what()));
    } catch (...) {
        NaplozHiba(QStringLiteral("Általános napló elem létrehozása: ismeretlen hiba."));
    }
}

}  // namespace Tervix_Zarolasok

// ------------------------------------------------------------ TTvxRekordZarolo

TTvxRekordZarolo::TTvxRekordZarolo(const QString& aEntitasNev, const QString& aEntitasKod)
{
    const QString nev = aEntitasNev.trimmed();
    const QString kod = aEntitasKod.trimmed();
    // Checked after trimming, so blanks alone are refused as well.
    if (nev.isEmpty() || kod.isEmpty())
        throw Exception(QStringLiteral("A zárolandó objektum kódját és nevét kötelező megadni!"));
    Naploz(QStringLiteral("Zárolás - ") + nev + QStringLiteral(": ") + kod);
    // The names are stored only when a lock was really taken; they tell the destructor that there
    // is something to release. If locking is unavailable the object exists without a lock. If the
    // pair is held, the exception leaves the constructor and no destructor runs.
    if (GlobalZarolasObjektum()->Zar_Letrehozasa(nev, kod, false)) {
        Naploz(QStringLiteral(" - zárolás sikerült."));
        FEntitasNev = nev;
        FEntitasKod = kod;
    }
}

TTvxRekordZarolo::~TTvxRekordZarolo()
{
    if (FEntitasNev.isEmpty())
        return;
    // Zar_Elengedese can raise, for instance when the connection has closed during the call, and
    // an exception leaving a destructor would end the program.
    try {
        Naploz(QStringLiteral("Zár elengedése - ") + FEntitasNev + QStringLiteral(": ") + FEntitasKod);
        const bool ok = GlobalZarolasObjektum()->Zar_Elengedese(FEntitasNev, FEntitasKod);
        Naploz(QStringLiteral("Sikerült: ") + kxsystools::BoolToYesNo(ok));
    } catch (const Exception& e) {
        Naploz(QStringLiteral("Zárolás elengedési hiba: ") + e.Message());
    } catch (...) {
        // Releasing a lock never raises: the lock goes with the session.
    }
}
