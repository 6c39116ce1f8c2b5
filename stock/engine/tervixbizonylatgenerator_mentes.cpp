// TTervixBizonylatGenerator: saving a voucher in one transaction, and the
// steps after the commit.

#include "stock/engine/tervixbizonylatgenerator.h"

#include "stock/engine/keszletutomunka.h"
#include "stock/engine/tervixbizonylatgenerator_p.h"
#include "stock/engine/tervixkeszletrutinok.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagoperator.h"
#include "stock/engine/tervixkeszlethibak.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/naplokoteg.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/db/pginsert.h"

#include <QDateTime>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include "hooks/stockitemshooks.h"

namespace BG = TervixBizonylatGeneratorBelso;

namespace {

// The text is also a marker: the save in Bizonylat_Mentese looks for it at the start of an error
// and passes such an error on as it is, so the user doesn't read the same heading twice.
const char* const MentesHiba = "A bizonylat mentése nem sikerült!\rA hibaüzenet:\r";
// Compared with ExeProgramKod() in the steps after the commit: on a match the voucher isn't
// printed, and the putaway call receives the result as its last argument.
const char* const KomissiosModul = "DEZUDIZUZARUV_AVIVUDOV4";
// The most lines of one insert kept prepared on the session.
constexpr size_t ElokeszitettSorokMax = 10;

// The pointer form of dynamic_cast gives null for a foreign exception instead of throwing, so any
// standard exception ends up with a text: its what() is then read as UTF-8.
QString Uzenet(const std::exception& E)
{
    if (auto* e = dynamic_cast<const Exception*>(&E))
        return e->Message();
    return QString::fromUtf8(E.what());
}

// Writes the codes as a PostgreSQL array literal, so 4 and 7 become "{4,7}". The statements cast
// this single text parameter to integer[], which keeps their SQL the same for any number of codes.
// An empty list gives "{}", and "= any" of that matches no row.
QString KodTomb(const QList<int>& Kodok)
{
    QStringList l;
    for (int k : Kodok)
        l << QString::number(k);
    return QLatin1Char('{') + l.join(QLatin1Char(',')) + QLatin1Char('}');
}

// A step that may fail without failing the save: inside a savepoint, so an
// error (also one the step swallowed itself) leaves the transaction usable.
// A lost connection, or a transaction that is gone, fails the save at once:
// nothing after it may run outside the voucher's transaction.
void Mentespontban(TPgConnection* c, const QString& Nev, const std::function<void()>& Lepes)
{
    // 08006 is the SQLSTATE of a connection failure. Both checks come before the savepoint is
    // opened, because a savepoint can exist only inside a running transaction on a live
    // connection.
    if (!c->Connected())
        throw EPgError(QString::fromUtf8(TervixKeszletHibak::KapcsolatMegszakadtSzoveg), QStringLiteral("08006"),
                       QString(), false);
    if (!c->InTransaction())
        throw Exception(BG::L("A bizonylat tranzakciója megszűnt, a mentés nem folytatható!"));
    // PostgreSQL refuses every further statement of a transaction after an error until it is
    // rolled back to a savepoint. Opened before the step, this one limits the damage to what the
    // step itself wrote.
    TPgSavepoint sp(c);
    try {
        Lepes();
        // Has to stay inside the try. If the step caught a server error and returned normally, the
        // transaction is already aborted, the commit of the savepoint fails here, and the handler
        // below can still roll back to it.
        sp.Commit();
    } catch (const std::exception& e) {
        // A lost connection is passed on before anything is logged as a mere side failure, since
        // there is no server left on which the savepoint could be rolled back.
        if (TervixKeszletHibak::Kapcsolatvesztes(e) || !c->Connected())
            throw;
        TervixNaplo::NaplozHiba(Nev + BG::L(": ") + Uzenet(e));
        try {
            // If even the rollback to the savepoint fails, the transaction can't be used any more.
            // That second error is then logged and thrown, which makes the whole save fail instead
            // of going on with statements the server would refuse.
            sp.Rollback();
        } catch (const std::exception& e2) {
            TervixNaplo::NaplozHiba(Uzenet(e2));
            throw;
        }
    }
}

// The head columns that keep their default when the buffer leaves them
// empty: those that cannot hold NULL, and the server's creation stamps. Read
// once per database.
const QSet<QString>& FejAlapertelmezettOszlopok(TPgConnection* c)
{
    // Kept for the life of the process and valid for a single database: a change of database
    // replaces the set, and going back to the earlier one reads the catalogue again.
    static QString adatbazis;
    static QSet<QString> oszlopok;
    const QString db = c->CurrentDatabase();
    if (db != adatbazis || oszlopok.isEmpty()) {
        // The query below returns only columns declared NOT NULL. The two stamps are put in by
        // hand, so an empty stamp is left to the server even where its column would accept NULL.
        QSet<QString> r{QStringLiteral("letrehozva"), QStringLiteral("rogzitve")};
        TPgQuery q;
        q.SetConnection(c);
        // System columns have a negative attnum, and a dropped column keeps its row in
        // pg_attribute, so both must be filtered out to get the real columns of the table.
        q.SetSQLText(QStringLiteral("select attname::text from pg_attribute where attrelid = 'bizfo'::regclass"
                                    " and attnum > 0 and not attisdropped and attnotnull"));
        q.Open();
        // Lower case because Bizonylat_Adatok_Mentese looks up the lower-cased names of the
        // buffer's fields here; a mixed-case entry would never be found.
        for (; !q.Eof(); q.Next())
            r << q.Fields()[0]->AsString().toLower();
        // The cache is replaced only after the whole result was read. If the query fails halfway,
        // the previous set and its database name still belong together.
        oszlopok = r;
        adatbazis = db;
    }
    return oszlopok;
}

}  // namespace

// --- Transactions -----------------------------------------------------------------

TTervixBizonylatGenerator::~TTervixBizonylatGenerator() = default;

// Takes back what a save has published in this object. It may run more than once for one failure,
// from the handler of the save, from the rollback callback and after a failed commit, so every
// step in it has to bear being repeated. The head and line buffers are not emptied here.
void TTervixBizonylatGenerator::Sikertelen_Mentes_Visszaallitasa()
{
    // Nothing of the voucher is left: the state no longer says it was saved.
    FMentes_Allapot = 0;
    // With the code at 0, Bizonylat_Elkeszulte_Utani_Muveletek returns at its start, so nothing is
    // printed, put away or picked for a voucher that doesn't exist.
    FElkeszult_Bizonylat_Kod = 0;
    FElkeszult_Bizonylat_Szam.clear();
    FLetrehozott_Csomag_Kodok.clear();
    FCsomagKodLista_CimkeNyomtatashoz.clear();
    FKitarolnivalo_Csomagok_Kodjai.clear();
    FElkeszult_VagoLap_Naplo_Kodok.clear();
    F->TerhelesValtozas = TTerheles_AllapotValtozas_Rekord();
    // The locked article rows belong to this pointer only from Zarolasok until Csomaglista_Mentese
    // takes them over. After that it is already null, and the delete does nothing.
    delete F->ZaroltCikkek;
    F->ZaroltCikkek = nullptr;
    if (F->Betarolas->Active())
        F->Betarolas->EmptyDataSet();
}

// --- Saving ---------------------------------------------------------------------------

void TTervixBizonylatGenerator::Zarolasok()
{
    // Must run inside the voucher's transaction: the limit, the advisory lock and the row locks
    // all end with it. The advisory key has the oid of the table mozgas in its upper 32 bits and
    // the movement's code below, so oid 5 and movement 7 give 21474836487, and equal codes of
    // another table can't meet under this scheme.
    TPgConnection* c = BG::Kapcsolat();
    // The time limit, the movement's lock and the articles' lock go to the
    // server in one round trip, in this order; the limit is lifted with the
    // next statement. None of them waits for the one before on the client.
    const QString limit = QStringLiteral("select set_config('lock_timeout', $1, $2)");
    // A lock_timeout without a unit is in milliseconds, so 60 * 1000 lets a statement wait one
    // minute for a lock before it fails. The true makes the setting local to the transaction,
    // which keeps it from staying on the session after a rollback.
    c->ExecSQLWithNext(limit, {QString::number(60 * 1000), true});
    BG::Log(BG::L("Mozgás zárolása."));
    TervixNaplo::TNaploKoteg::Kiiras();
    // Vouchers of one movement queue for its row in the order they came: a
    // lock of the server's lock table is handed to its first waiter, while
    // the waiters of a row that the holder updated race for its new
    // version. Only in a transaction that is not nested: a caller that
    // already holds an article's or the movement's row without the queue
    // would wait here for a workstation that itself waits for that row.
    if (F->Sajat_Tranzakcio)
        c->ExecSQLWithNext(QStringLiteral("select pg_advisory_xact_lock(('mozgas'::regclass::oid::bigint << 32) + $1)"),
                           {FMozgasKod});
    // The row stays locked until the transaction ends. The voucher number is generated for this
    // movement later in the save, and without the lock two workstations could work from the same
    // counter value.
    c->ExecSQLWithNext(QStringLiteral("select kod from mozgas where kod = $1 for update"), {FMozgasKod});
    BG::Log(BG::L("Cikkek zárolása."));
    // One statement, rows locked in key order: two vouchers sharing articles
    // queue behind each other instead of deadlocking. It reads the articles
    // as they stand under the locks.
    delete F->ZaroltCikkek;
    // An earlier set of rows was deleted just before, so the pointer never holds two. This object
    // is the owner as well, but the code deletes the set itself as soon as the save is done with
    // it.
    F->ZaroltCikkek = new TTervixCikkData(this);
    // The rows read under the locks are kept in the dataset, so that Csomaglista_Mentese can book
    // the quantities on them without reading the articles a second time.
    Cikk_Infok_Ujraolvasasa(true, F->ZaroltCikkek);
    // Zero switches the timeout off. The statements that follow in the transaction wait for a lock
    // without this limit.
    c->ExecSQLWithNext(limit, {QStringLiteral("0"), true});
}

// The printed ids and the keys of a receipt's new packages come from
// sequences, which no lock guards: taken before the locks, they keep the
// articles locked for less time.
void TTervixBizonylatGenerator::Uj_Csomagok_Elokeszitese()
{
    // Everything taken ahead is reset first, because a save that failed halfway can leave keys
    // behind. A 0 or an empty list means "not taken ahead" to the code that uses them. Numbers
    // drawn from a sequence don't come back on a rollback, so a failed save leaves gaps in the
    // keys.
    F->Azonositok_Elore = false;
    F->Csomag_Kodok_Elore.clear();
    F->Fej_Kod_Elore = 0;
    F->Sor_Kodok_Elore.clear();
    TDataSet* t = F->Tetel;
    TField* const csomagKod = t->FieldByName(QStringLiteral("csomag_kod"));
    TField* const cikkKod = t->FieldByName(QStringLiteral("cikk_kod"));
    TField* const ertek = t->FieldByName(QStringLiteral("ertek"));
    int ujak = 0;
    bool mindUj = true;
    // The lines to be: one per article and unit price as the buffer has
    // them (a price the save reads again may make more, then they take
    // their keys from the insert).
    QSet<QPair<int, double>> sorok;
    for (t->First(); !t->Eof(); t->Next()) {
        // The size of this set is the number of line keys to draw. Lines of article 5 at 10, 10
        // and 12.5 give two entries, as the first two will be merged into one line.
        sorok.insert({cikkKod->AsInteger(), ertek->AsFloat()});
        if (Ez_Virtualis_Csomag(csomagKod->AsString()))
            ++ujak;
        else
            mindUj = false;
    }
    // The keys of the head and of the lines come from their sequences too:
    // with them head and lines go to the server with the next statement.
    // "head/line,line,...", then ":" and the packages' keys when asked.
    const QString fejSorKodok = QStringLiteral(
        "(select nextval(pg_get_serial_sequence('bizfo', 'kod')))::text || '/'"
        " || coalesce((select string_agg(nextval(pg_get_serial_sequence('bizal', 'id'))::text, ',' order by s)"
        " from generate_series(1, $1) s), '')");
    // SkipEmptyParts matters for an empty text: without it the list would hold one element that
    // converts to 0 and passes for a key.
    auto kodok = [](const QString& Lista) {
        QList<int> r;
        for (const QString& e : Lista.split(QLatin1Char(','), Qt::SkipEmptyParts))
            r << e.toInt();
        return r;
    };
    // Splits at the first slash, so "812/4001,4002" gives 812 as the key of the head and 4001 and
    // 4002 as the keys of the lines.
    auto fejSor = [&](const QString& Szoveg) {
        const qsizetype per = Szoveg.indexOf(QLatin1Char('/'));
        F->Fej_Kod_Elore = Szoveg.left(per).toInt();
        F->Sor_Kodok_Elore = kodok(Szoveg.mid(per + 1));
    };
    TPgConnection* c = BG::Kapcsolat();
    const int sorDb = int(sorok.size());
    // No package will be made when the stock is not increased or when all lines name existing
    // packages, so only the keys of the head and the lines are drawn.
    if (FIrany != 1 || ujak == 0) {
        fejSor(c->QueryValue(QStringLiteral("select ") + fejSorKodok, {sorDb}).toString());
        return;
    }
    // Fetches one printed id for each new package. The flag set next tells
    // Virtualis_Csomagok_Atvaltasa that the list belongs to this save; without the flag it
    // discards the list and asks again.
    TervixBizonylatGenerator::Egyedi_Azonositok_Kerese_Elore(ujak, 1, F->Csomag_Azonositok);
    F->Azonositok_Elore = true;
    // Only new packages: they are made in one insert, with these keys.
    if (mindUj && Szulo_Csomag_Kod <= 0) {
        // Two lines and three packages come back as one text such as
        // "812/4001,4002:9001,9002,9003", in a single round trip. string_agg over no rows would be
        // NULL and would turn the whole text into NULL; the check above has already made sure that
        // ujak is greater than 0.
        const QString k = c->QueryValue(QStringLiteral("select ") + fejSorKodok
                                            + QStringLiteral(" || ':' || string_agg(nextval('cikk_csomag_kod_seq')::text,"
                                                             " ',' order by g) from generate_series(1, $2) g"),
                                        {sorDb, ujak})
                              .toString();
        // The keys consist of digits, commas and one slash, so the first colon is the border
        // between the keys of head and lines and those of the packages.
        const qsizetype kettospont = k.indexOf(QLatin1Char(':'));
        fejSor(k.left(kettospont));
        F->Csomag_Kodok_Elore = kodok(k.mid(kettospont + 1));
        // The record they are made from, with its defaults, needs no lock either.
        TervixBizonylatGenerator::Kozos_Csomag_Operator(false)->Uj_Csomagok_Rekordja_Elore();
    } else {
        // A receipt that also returns existing packages, or that has a parent package, makes its
        // packages one at a time. Their keys then come from the single inserts, and
        // Csomag_Kodok_Elore stays empty.
        fejSor(c->QueryValue(QStringLiteral("select ") + fejSorKodok, {sorDb}).toString());
    }
}

// Saves the voucher inside the caller's transaction. The checks and everything that can be read or
// drawn in advance come before Zarolasok, the writes after it, and the caller's own work last. Any
// failure from the joined transaction on clears the results and is thrown with the common heading.
// The final word belongs to the caller's commit or rollback, which reports back through the two
// callbacks registered at the end.
void TTervixBizonylatGenerator::Bizonylat_Mentese(TPgTransaction& aTranzakcio,
                                                  const std::function<void()>& aMentes_Reszekent)
{
    // The save's many step lines reach the log file in one write.
    TervixNaplo::TNaploKoteg naplo;
    BG::Log(BG::L("Bizonylat mentés kezdete."));
    // The state shows how far the save has come: 10 begun, 50 checks passed, 100 everything
    // written. The commit callback turns 100 into 60, and a rollback or failure during the writes
    // sets 0.
    FMentes_Allapot = 10;
    Mentesi_Eredmenyek_Torlese();
    Betarolasi_Lista_Letrehozasa();
    try {
        Eloellenorzes_Mentesre(0);
    } catch (const std::exception& e) {
        // The check's own refusals pass unchanged; a lost server and a clash in Hungarian.
        TPgConnection* kc = BG::Kapcsolat();
        // A bare throw keeps the type and text of the check's own errors. Only a lost connection
        // and a clash are replaced by a new exception with a translated text.
        if (!kc->Connected() || TervixKeszletHibak::Kapcsolatvesztes(e) || TervixKeszletHibak::Utkozes(e))
            throw Exception(TervixKeszletHibak::Uzenet(e, kc));
        throw;
    }
    // The order of the tests matters: the record count of the head is asked for only when that
    // dataset is open. A voucher needs exactly one head and at least one line.
    if (!F->Fej->Active() || F->Fej->RecordCount() != 1 || F->Tetel->RecordCount() == 0)
        throw Exception(BG::L("A bizonylat üres, vagy hiányoznak egyes elemei!"));
    // Values still being edited are not yet part of the record. They are posted so that the save
    // works from a settled head.
    if (F->Fej->State() == dsEdit || F->Fej->State() == dsInsert)
        F->Fej->Post();
    BG::Log(BG::L("Tétel cikkek kigyűjtése."));
    BG::Log(BG::L("Mozgás és cikk zárolás."));
    TPgConnection* c = BG::Kapcsolat();
    // All statements of the save go to the connection in c. With a transaction on another
    // connection they would run outside it, and the caller's rollback would not undo them.
    if (aTranzakcio.Connection() != c)
        throw Exception(BG::L("A bizonylat tranzakciója más kapcsolaton van!"));
    FMentes_Allapot = 50;
    try {
        // Joins the caller's transaction instead of starting one. The commit at the end of this
        // block therefore only ends this part; the data becomes final when the owner of the
        // transaction commits.
        TPgTransaction tr(aTranzakcio, TPgNesting::Join);
        // Read again for each save and cleared first, as the list belongs to the object and would
        // otherwise grow with every voucher. The label and putaway step compares warehouse codes
        // with it.
        FMagasRaktar_Tipusu_RaktarKodok.clear();
        {
            TPgQuery q;
            q.SetConnection(c);
            q.SetSQLText(QStringLiteral("select kod from mrraktar where raktartipus = 2 order by kod"));
            q.Open();
            for (; !q.Eof(); q.Next())
                FMagasRaktar_Tipusu_RaktarKodok << q.FieldByName(QStringLiteral("kod"))->AsString();
        }
        // Catalogue facts the writes need, read once per session: before the
        // locks, so that a session's first save holds them no longer.
        FejAlapertelmezettOszlopok(c);
        // Both columns are optional in the database. The inserts and updates of bizal_csomag name
        // them only when these flags say that they exist, as naming a missing column would make
        // the statement fail.
        F->TetelCsomagAktMenny = TervixQuery::FieldExists(QStringLiteral("bizal_csomag"), QStringLiteral("csomag_akt_menny"));
        F->TetelCsomagTaskaCikk = TervixQuery::FieldExists(QStringLiteral("bizal_csomag"), QStringLiteral("taskacikk_kod"));
        Uj_Csomagok_Elokeszitese();
        // Has to be set before Zarolasok, which queues on the advisory lock only when the
        // transaction belongs to the caller's object itself and is not nested in another one.
        F->Sajat_Tranzakcio = aTranzakcio.Owns();
        Zarolasok();
        // Runs under the locks and before any package is reduced. It works from the line buffer,
        // because the save list is only built in the next step.
        if (Dzum_Cikk_Import_Muvelet && FIrany == -1)
            Import_Foglalasok_Torlese();
        Bizonylat_Adatok_Mentese();
        // The hook is optional and runs inside the transaction, after head, lines and packages
        // were written. An exception from it undoes the voucher.
        if (StockItemsHooks.Uj_Bizonylat_Trigger_Futtatas_Proc)
            StockItemsHooks.Uj_Bizonylat_Trigger_Futtatas_Proc(FElkeszult_Bizonylat_Kod);
        const bool tekercses = TervixCommonTools::IsTekercsesNyomda();
        const int taska = F->Fej->FieldByName(QStringLiteral("taska"))->AsInteger();
        if (tekercses && taska > 0)
            TervixBizonylatGenerator::Lezart_Taska_Auto_Uzenet(taska, FElkeszult_Bizonylat_Kod, 0);
        bool importVolt = false;
        // The import correction already marks the external ids of the packages as archived. The
        // flag keeps the storno branch below from archiving the same ids again.
        if (Dzum_Cikk_Import_Muvelet && FIrany == -1)
            importVolt = Import_Kivezetes_Korrekciok();
        if (!importVolt && tekercses && FMozgasKod == TervixCommonTools::KAdmParam.Bevet_Storno_Mozgasnem)
            Csomag_Kodok_Archivalasa();
        // The work that follows the voucher is queued with it.
        if (TervixCommonTools::IsAtlagarasKeszlet())
            KeszletUtomunka::Sorba(QString::fromLatin1(TervixBizonylatGenerator::UtomunkaHalmozas),
                                   FElkeszult_Bizonylat_Kod);
        if (TNyomdaProfil::Aktualis().Csalad427())
            KeszletUtomunka::Sorba(QString::fromLatin1(TervixBizonylatGenerator::UtomunkaFeladas),
                                   FElkeszult_Bizonylat_Kod);
        // The caller's own part of the save runs last, when the voucher's code and number are
        // known, and still inside the transaction: if it throws, the voucher is undone as well.
        if (aMentes_Reszekent)
            aMentes_Reszekent();
        tr.Commit();
    } catch (const std::exception& e) {
        // The original text goes to the log before it is translated for the user. When this
        // handler runs, unwinding has already destroyed the joined transaction object.
        TervixNaplo::NaplozHiba(BG::L("Bizonylat mentési hiba:\r") + Uzenet(e));
        // A lost connection and a clash with another workstation in Hungarian.
        const QString uz = TervixKeszletHibak::Uzenet(e, c);
        BG::Log(BG::L("Tranzakció visszaforgatás."));
        Sikertelen_Mentes_Visszaallitasa();
        // A failure the save already reported comes through unchanged.
        if (uz.startsWith(BG::L(MentesHiba)))
            throw Exception(uz);
        throw Exception(BG::L(MentesHiba) + uz);
    }
    // The caller's transaction decides: its commit closes the voucher, its
    // rollback (also back to a savepoint taken before) unsaves it.
    QPointer<TTervixBizonylatGenerator> ez(this);
    // The callbacks stay with the connection and may run long after this method, even when the
    // generator no longer exists. The QPointer becomes null on its destruction, and the callback
    // then does nothing.
    RunAfterRollback(c, [ez] {
        if (ez)
            ez->Sikertelen_Mentes_Visszaallitasa();
    });
    // Only a state of 100 is changed. If the object has gone on to another save or was reset by a
    // rollback in the meantime, the commit of the earlier work must not overwrite the newer state.
    RunAfterCommit(c, [ez] {
        if (ez && ez->FMentes_Allapot == 100)
            ez->FMentes_Allapot = 60;
    });
    FMentes_Allapot = 100;
    BG::Log(BG::L("Bizonylat mentés vége."));
}

// The form for a caller without a transaction: it starts one, saves inside it and commits. Errors
// that the inner save has already worded are of another type than EPgError and pass by the
// handler; the handler is for server errors at the start, in the checks before the writes, or at
// the commit.
void TTervixBizonylatGenerator::Bizonylat_Mentese()
{
    bool mentve = false;
    TervixNaplo::TNaploKoteg naplo;
    try {
        BG::Log(BG::L("Tranzakció indítás."));
        TPgTransaction tr(BG::Kapcsolat(), TPgTransactionMode::New);
        Bizonylat_Mentese(tr);
        // From here on only the commit can fail. The handler then has to take back results that
        // the inner save has already published, and has to add the heading that no one has added
        // yet.
        mentve = true;
        BG::Log(BG::L("Tranzakció zárása."));
        tr.Commit();
    } catch (const EPgError& e) {
        // The start or the commit failed on the server: nothing is saved.
        if (mentve)
            Sikertelen_Mentes_Visszaallitasa();
        // Before the voucher was written there is nothing to take back, and the text goes out
        // without the heading of a failed save.
        const QString uz = TervixKeszletHibak::Uzenet(e, BG::Kapcsolat());
        throw Exception(mentve ? BG::L(MentesHiba) + uz : uz);
    }
    // The commit may have run the callback that lowers the state to 60. A voucher saved in a
    // transaction of its own reports 100 in the end.
    FMentes_Allapot = 100;
}

// A failed save leaves by its exception, so the later steps are reached only for a committed
// voucher. They can't undo it any more; aCsendes only suppresses the printing of the voucher and
// of the identification sheet.
void TTervixBizonylatGenerator::Normal_Bizonylat_Teljes_Mentese(bool aCsendes)
{
    Bizonylat_Mentese();
    Bizonylat_Elkeszulte_Utani_Muveletek(aCsendes);
}

// Writes the head, then the lines with their packages, then the log entries. It expects the
// transaction to be open and the movement and the articles to be locked. The code of the head must
// be known before the lines, because each of them refers to it.
void TTervixBizonylatGenerator::Bizonylat_Adatok_Mentese()
{
    BG::Log(BG::L("Bizonylat adat mentés előkészítése."));
    TPgConnection* c = BG::Kapcsolat();
    TDataSet* f = F->Fej;
    BG::Log(BG::L("Új bizonylat rekord létrehozás."));
    BG::Log(BG::L("Mező másolás."));
    f->Edit();
    // FindField returns null for a field the buffer doesn't have, whereas FieldByName throws.
    // These three fields are optional, so a head without them can be saved as well.
    if (TField* m = f->FindField(QStringLiteral("munkalap_szam")))
        m->SetAsInteger(Munkalap_Szam);
    if (TField* m = f->FindField(QStringLiteral("tetel_id")))
        m->SetAsInteger(Munkalap_Tetel_ID);
    if (TField* m = f->FindField(QStringLiteral("mgep_kod")))
        m->SetAsInteger(MGEP_Kod);
    // The movement as the check before the locks read it; the number comes
    // from its locked row below.
    BG::Log(BG::L("Mozgás partner: ") + BG::IgenNem(F->Mozgas->daPartnert_Ker()) + BG::L(" / Beszerzés: ")
        + BG::IgenNem(F->Mozgas->daBeszerzes()));
    // A movement that doesn't ask for a partner must not carry one over from the buffer, so the
    // field is emptied and takes part in the insert as an empty value.
    if (!F->Mozgas->daPartnert_Ker())
        f->FieldByName(QStringLiteral("partner"))->Clear();
    // The movement's counter, skipping numbers already on a voucher.
    QString szam;
    TervixKeszletRutinok::Bizonylat_Sorszam_Generalas(FMozgasKod, szam, true);
    f->FieldByName(QStringLiteral("szam"))->SetAsString(szam);
    f->Post();
    BG::Log(BG::L("Sorszám: ") + szam);
    BG::Log(BG::L("Bizonylat fej mentés."));
    // Every field but the key, empty ones as NULL; only a column that cannot
    // hold NULL, and the creation stamps the server writes, keep their
    // defaults when empty.
    const QSet<QString>& alapertelmezett = FejAlapertelmezettOszlopok(c);
    TPgRowValues fej;
    for (int i = 0; i < f->FieldCount(); ++i) {
        TField* m = f->Fields()[i];
        const QString nev = m->FieldName().toLower();
        // The key is left out here in any case. It is either put in front below, when it was drawn
        // ahead, or comes back from the insert.
        if (nev == QLatin1String("kod") || (m->IsNull() && alapertelmezett.contains(nev)))
            continue;
        fej.emplace_back(m->FieldName(), m->IsNull() ? QVariant() : m->AsVariant());
    }
    // With its key taken ahead the head goes with the next statement.
    int kod = std::exchange(F->Fej_Kod_Elore, 0);
    QString fejSql;
    QVariantList fejP;
    // The stored key was exchanged for 0 when it was read, so it serves one head only and a later
    // save can't insert it again. It goes to the front of the row, which is where the fallback
    // looks for it.
    if (kod > 0) {
        fej.insert(fej.begin(), TPgColumnValue(QStringLiteral("kod"), kod));
        // If no statement can be built for these values, kod goes back to 0 and the ordinary
        // insert below takes over. Otherwise the statement is handed over without waiting for its
        // result, so an error in the head may only show up at a later statement.
        if (!PgInsertRowsStatement(c, QStringLiteral("bizfo"), {fej}, fejSql, fejP))
            kod = 0;
        else
            c->ExecSQLWithNext(fejSql, fejP, 1);
    }
    // The fallback removes the key drawn ahead and lets the insert supply its own. The drawn
    // number then stays unused.
    if (kod <= 0) {
        if (!fej.empty() && fej.front().Name == QLatin1String("kod"))
            fej.erase(fej.begin());
        kod = PgInsertRow(c, QStringLiteral("bizfo"), fej).toInt();
    }
    // Set before the lines are written, since Csomaglista_Mentese puts this code into each line
    // and the log entries name it too.
    FElkeszult_Bizonylat_Kod = kod;
    FElkeszult_Bizonylat_Szam = szam;
    BG::LogFmt(BG::L(" - kész, kódja: %d"), {kod});
    BG::Log(BG::L("Mentési lista előkészítése."));
    // The order is fixed: this call fills the save list and replaces virtual lines of an issue by
    // real packages, and Csomaglista_Mentese throws when it still meets such a virtual line.
    Virtualis_Csomagok_Atvaltasa();
    Csomaglista_Mentese();
    // Comes after the lines, because it reads the voucher back from the tables to describe it.
    if (FBeszerzes_Tipusu)
        Beszerzesi_Bizonylat_Naplozasa();
    // The texts were collected by Kulso_Azo_Egyezes_Kezelese while the packages were made. They go
    // into one entry per voucher, inside a savepoint, so a log that can't be written doesn't cost
    // the user the voucher.
    if (!FArchivalt_Csomag_Naplok.isEmpty())
        Mentespontban(c, BG::L("Archiválási napló"), [this] {
            Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(TervixCommonTools::AktUserKod,
                                                       QStringLiteral("CSOM_KULSO_AZO_ARCH"),
                                                       QString::number(FElkeszult_Bizonylat_Kod),
                                                       FArchivalt_Csomag_Naplok.join(QStringLiteral("\r\n")));
        });
    if (!FDuplikalt_Csomag_Naplok.isEmpty())
        Mentespontban(c, BG::L("Duplikálási napló"), [this] {
            Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(TervixCommonTools::AktUserKod,
                                                       QStringLiteral("CSOM_KULSO_AZO_DUP"),
                                                       QString::number(FElkeszult_Bizonylat_Kod),
                                                       FDuplikalt_Csomag_Naplok.join(QStringLiteral("\r\n")));
        });
    BG::Log(BG::L("Bizonylat adat mentés vége."));
}

// --- Offers for anonymous requests --------------------------------------------------------

namespace {

// Covers a need from the oldest packages onwards and adds one offer for each package it touches. A
// need of 30 with packages of 12 and 25 gives offers of 12 and 18. It is all or nothing: when the
// packages run out first, it throws, even though some offers are already in the list.
void Ajanlasok_Cikkhez(int aCikk_Kod, double aIgeny, std::vector<TGenAjanlas>& vLista)
{
    BG::Log(Format(BG::L("Kiadható csomagok keresése. Cikk/Igény: %s/%f"), {QString::number(aCikk_Kod), aIgeny}));
    TPgConnection* c = BG::Kapcsolat();
    double maradek = aIgeny;
    int eltolas = 0;
    BG::Log(BG::L("Megnyitás."));
    // The active packages of the article in the stock-accumulation order
    // (date of the voucher that brought them in, else their creation), 25 rows a page.
    while (maradek != 0) {
        // The left joins keep packages that no voucher brought in; these are ordered by their
        // creation date. The order ends with the package's key because packages of equal rank need
        // a fixed place: otherwise the offset could show a package on two pages or on none.
        TPgQuery q;
        q.SetConnection(c);
        q.SetSQLText(QStringLiteral(
            "select cs.kod, cs.mennyiseg, cs.egysegar from cikk_csomag cs"
            " left join bizal bl on bl.id = cs.besz_biz_tetel_id"
            " left join bizfo bf on bf.kod = bl.kod"
            " left join mozgas m on m.kod = bf.mozgas"
            " where cs.cikk_kod = :cikk and cs.mennyiseg > 0 and cs.allapot = 1"
            " order by coalesce(bf.datum, cs.letrehozva), bf.bfo_halmozas_sorrend, coalesce(bf.szam, ''),"
            " m.keszletmod desc, bl.id, cs.kod limit 25 offset :eltolas"));
        q.ParamByName(QStringLiteral("cikk"))->SetValue(aCikk_Kod);
        q.ParamByName(QStringLiteral("eltolas"))->SetValue(eltolas);
        q.Open();
        // An empty page means that the article has no more packages. The loop ends with a need
        // left over, and the check at the end reports it.
        if (q.Eof())
            break;
        for (; !q.Eof() && maradek != 0; q.Next()) {
            const int kod = q.FieldByName(QStringLiteral("kod"))->AsInteger();
            const double menny = BG::R4(q.FieldByName(QStringLiteral("mennyiseg"))->AsFloat());
            const double ertek = q.FieldByName(QStringLiteral("egysegar"))->AsFloat();
            BG::LogFmt(BG::L("Maradék igény: %f"), {maradek});
            BG::LogFmt(BG::L("Szabad kód/mennyiség/érték: %d/%f%f"), {kod, menny, ertek});
            if (menny <= 0)
                continue;
            // The smaller of need and stock, so a package never gives more than it holds and the
            // last one may be used in part.
            const double kiad = maradek <= menny ? maradek : menny;
            BG::LogFmt(BG::L("Igény: %f"), {maradek});
            BG::LogFmt(BG::L("Kiadható: %f"), {kiad});
            BG::Log(BG::L("Ajánlás rekord rögzítése."));
            vLista.push_back({QString::number(kod), kiad, ertek, aCikk_Kod});
            BG::Log(BG::L(" - kész."));
            maradek = BG::R4(maradek - kiad);
        }
        eltolas += 25;
    }
    BG::LogFmt(BG::L("Megmaradt igény: %f"), {maradek});
    if (maradek != 0)
        throw Exception(Format(BG::L("Az igényelt (%f) mennyiség nem kiadható a meglévő csomagokból!"), {aIgeny}));
}

}  // namespace

// Adds up what the virtual lines need of each article and looks for packages to cover it. The
// offers stay in Ajanlasok, where Virtualis_Csomagok_Atvaltasa picks them up; a client dataset
// passed in gets a copy. On a receipt there is nothing to offer, and a dataset passed in comes
// back empty but with its fields.
void TTervixBizonylatGenerator::Ajanlj_Csomagokat_Felhasznalasra(TDataSet* aAjanlasDS)
{
    BG::Log(BG::L("Kiajánlható csomagok keresésének kezdete."));
    F->Ajanlasok.clear();
    BG::LogFmt(BG::L("Irány: %d"), {FIrany});
    if (FIrany == 1) {
        BG::Log(BG::L("Növelésnél nincs felajánlás."));
    } else {
        BG::Log(BG::L("A csomag mennyiségi igények összegzése."));
        // A QHash has no dependable order, so this list keeps the articles in the order of their
        // first line and makes the offers come out the same way each time.
        QList<int> sorrend;
        QHash<int, double> igenyek;
        TDataSet* t = F->Tetel;
        for (t->First(); !t->Eof(); t->Next()) {
            // A line that names a real package needs no offer; its package has already been
            // chosen.
            if (!Ez_Virtualis_Csomag(t->FieldByName(QStringLiteral("csomag_kod"))->AsString()))
                continue;
            const double q = BG::R4(t->FieldByName(QStringLiteral("mennyiseg"))->AsFloat());
            if (q <= 0)
                continue;
            const int cikk = t->FieldByName(QStringLiteral("cikk_kod"))->AsInteger();
            if (!igenyek.contains(cikk))
                sorrend << cikk;
            // The needs are added up before the search. Two lines of 10 and 5 ask once for 15;
            // searched one by one, both would be offered the same oldest package.
            igenyek[cikk] = BG::R4(igenyek.value(cikk) + q);
        }
        BG::LogFmt(BG::L("Cikkek száma: %d"), {int(sorrend.size())});
        for (int cikk : std::as_const(sorrend)) {
            BG::Log(BG::L("Cikk kód: ") + QString::number(cikk));
            Ajanlasok_Cikkhez(cikk, igenyek.value(cikk), F->Ajanlasok);
        }
    }
    // The cast gives null for a null argument and for any other kind of dataset, and the offers
    // then exist only in the list. A client dataset is closed first, as its fields are defined
    // anew.
    if (auto* cds = dynamic_cast<TClientDataSet*>(aAjanlasDS)) {
        cds->Close();
        cds->FieldDefs().Clear();
        cds->FieldDefs().Add(QStringLiteral("csomag_kod"), ftWideString, 30);
        cds->FieldDefs().Add(QStringLiteral("mennyiseg"), ftFloat);
        cds->FieldDefs().Add(QStringLiteral("ertek"), ftFloat);
        cds->FieldDefs().Add(QStringLiteral("cikk_kod"), ftInteger);
        cds->CreateDataSet();
        for (const TGenAjanlas& a : F->Ajanlasok) {
            cds->Append();
            cds->FieldByName(QStringLiteral("csomag_kod"))->SetAsString(a.Csomag_Kod);
            cds->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(a.Mennyiseg);
            cds->FieldByName(QStringLiteral("ertek"))->SetAsFloat(a.Ertek);
            cds->FieldByName(QStringLiteral("cikk_kod"))->SetAsInteger(a.Cikk_Kod);
            cds->Post();
        }
    }
    BG::Log(BG::L("Kiajánlható csomagok keresésének vége."));
}

// --- Lines into the save list --------------------------------------------------------------

void TTervixBizonylatGenerator::Virtualis_Csomagok_Atvaltasa()
{
    // Turns the lines of the buffer into the save list. On a receipt virtual lines are marked as
    // packages to be made; on an issue they are replaced by the offered packages. Lines with a
    // real package are taken over with the price that applies to them. At the end the packages
    // read here are handed on as the snapshot for Csomaglista_Mentese.
    BG::Log(BG::L("Virtuális csomag átváltás kezdete."));
    // Must come first, because the offers it collects replace the virtual lines further down. The
    // null means that no dataset wants a copy.
    Ajanlj_Csomagokat_Felhasznalasra(nullptr);
    TDataSet* t = F->Tetel;
    QList<int> kodok;
    int ujak = 0;
    TField* const csomagKod = t->FieldByName(QStringLiteral("csomag_kod"));
    for (t->First(); !t->Eof(); t->Next()) {
        const QString ck = csomagKod->AsString();
        BG::LogFmt(BG::L("Csomag kód: %s"), {ck});
        if (Ez_Virtualis_Csomag(ck)) {
            // Only a receipt makes new packages, so only there does a virtual line need a printed
            // id.
            if (FIrany == 1)
                ++ujak;
        } else {
            // Whatever isn't virtual must be a whole number. The check is made here for all lines,
            // so the conversions with toInt() later on have valid input.
            int k = 0;
            if (!BG::EgeszSzam(ck, k))
                throw Exception(Format(BG::L("Érvénytelen csomag kód (\"%s\")!"), {ck}));
            if (!kodok.contains(k))
                kodok << k;
        }
    }
    QStringList kodSz;
    for (int k : std::as_const(kodok))
        kodSz << QString::number(k);
    BG::Log(BG::L("Lekérjük ezen csomagokat: ") + kodSz.join(QLatin1Char(',')));
    // All named packages are read in one go and looked up by code from then on, which saves a
    // query for each line.
    const QHash<int, TGenCsomagAdat> csomagok = BG::Csomagok_Olvasasa(kodok);
    if (Rendeles_Kod > 0) {
        BG::Log(BG::L("Naplózzuk az előző állapotokat rendelés beérkeztetésnél."));
        // The state is logged here, before Csomaglista_Mentese changes any of these packages; done
        // later, the log would show the new state instead of the previous one. The loop goes over
        // the distinct codes, so a package on several lines is logged once.
        for (int k : std::as_const(kodok)) {
            TTervixCsomagOperator* op = TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
            op->SetCsomagKod(k);
            op->Csomag_Betoltes(true);
            op->Csomag_Naplozasa(k, 200, 0);
            op->Lezaras();
        }
        BG::Log(BG::L("Naplózás vége."));
    }
    // The ids fetched before the locks are used only if there is exactly one for each new package.
    // Otherwise the list is dropped and fetched anew, so that takeFirst later finds the right
    // number of them.
    if (!F->Azonositok_Elore || F->Csomag_Azonositok.size() != ujak) {
        F->Csomag_Azonositok.clear();
        if (ujak > 0)
            TervixBizonylatGenerator::Egyedi_Azonositok_Kerese_Elore(ujak, 1, F->Csomag_Azonositok);
    }
    // The ids are meant for this save alone. Clearing the flag keeps a later save from taking the
    // list for its own.
    F->Azonositok_Elore = false;

    // The setting decides where the price of an existing package comes from: the article's last
    // purchase price when it is on, the price stored with the package when it is off.
    const bool ubearbol = TervixCommonTools::KAdmParam.Bizonylat_Tetel_Ar_Az_UBEARbol;
    auto csomagAr = [&](const TGenCsomagAdat& cs, int cikk) {
        return ubearbol ? GetCikkInfo(cikk).Utolso_Beszerzesi_Ar : cs.EgysegAr;
    };
    // The buffer's fields, looked up once for all its lines.
    auto mezo = [t](const char* n) { return t->FieldByName(QString::fromLatin1(n)); };
    TField* const mCsomag = mezo("csomag_kod");
    TField* const mCikk = mezo("cikk_kod");
    TField* const mMenny = mezo("mennyiseg");
    TField* const mErtek = mezo("ertek");
    TField* const mBontva = mezo("bontva");
    TField* const mRaktar = mezo("mrraktar_kod");
    TField* const mHely = mezo("helykod");
    TField* const mCsk = mezo("csk_kod");
    TField* const mKulso = mezo("kulso_azo");
    TField* const mLejarat = mezo("lejarat_datuma");
    TField* const mImport = mezo("import_info");
    TField* const mMegj = mezo("megjegyzesek");
    TField* const mTaskaCikk = mezo("taskacikk_kod");
    // Reads the record on which the buffer stands, so it must be called inside the loop. An empty
    // warehouse becomes an empty text and an empty expiry date becomes 0, the values that later
    // steps take for "not given".
    auto sorBufferbol = [&]() {
        TMentesiSor s;
        s.Csomag_Kod = mCsomag->AsString();
        s.Cikk_Kod = mCikk->AsInteger();
        s.Mennyiseg = BG::R4(mMenny->AsFloat());
        s.Ertek = mErtek->AsFloat();
        s.Bontva = mBontva->AsBoolean();
        s.MRRaktar_Kod = mRaktar->IsNull() ? QString() : mRaktar->AsString();
        s.HelyKod = mHely->AsString();
        s.CSK_Kod = mCsk->AsString();
        s.Kulso_Azo = mKulso->AsString();
        s.Lejarat_Datuma = mLejarat->IsNull() ? 0 : mLejarat->AsDateTime();
        s.Import_Info = mImport->AsString();
        s.Megjegyzesek = mMegj->AsString();
        s.TaskaCikk_Kod = mTaskaCikk->AsInteger();
        return s;
    };
    // Returns a reference into the hash instead of a copy. That holds because the hash is const
    // and lives to the end of the method. A package that was named but not read from the database
    // stops the save here.
    auto letezo = [&](const QString& ck) -> const TGenCsomagAdat& {
        const auto it = csomagok.constFind(ck.toInt());
        if (it == csomagok.constEnd())
            throw Exception(Format(BG::L("A(z) \"%s\" nem található (%s)!"), {BG::L("csomag"), ck}));
        return it.value();
    };

    BG::Log(BG::L("Csomag igények feldolgozása."));
    // Offered and requested amounts are kept per article and not per line, as the first virtual
    // line of an article receives the offers for all of them.
    QHash<int, double> ajanlott, igenyelt;
    QList<int> virtCikkek;
    for (t->First(); !t->Eof(); t->Next()) {
        TMentesiSor s = sorBufferbol();
        const bool virt = Ez_Virtualis_Csomag(s.Csomag_Kod);
        if (FIrany == 1) {
            // Only packages made by this voucher can receive a parent, so a line with an existing
            // package and a parent contradict each other.
            if (!virt && Szulo_Csomag_Kod > 0)
                throw Exception(BG::L("Szülő csomag csak új csomagoknál definiálható!"));
            if (virt) {
                BG::Log(BG::L("Bevezetendő virtuális csomag beszúrása"));
                // Csomaglista_Mentese decides by this mark whether to make a package or to
                // increase an existing one.
                s.Pozitiv_Ujkent = true;
            } else {
                BG::Log(BG::L("Reszt v. visszaállított csomag beszúrása."));
                const TGenCsomagAdat& cs = letezo(s.Csomag_Kod);
                // An existing package that is still in use keeps its own price: with 80 on the
                // package and 95 on the line, 80 is saved. In state 0, or for consignment and
                // transfer, the 95 of the line stays.
                if (!Konszignacio_Vagy_Attarolas && cs.Allapot != 0)
                    s.Ertek = csomagAr(cs, s.Cikk_Kod);
            }
            F->MentesiLista.push_back(s);
        } else {
            if (Szulo_Csomag_Kod > 0)
                throw Exception(BG::L("Szülő csomag csak pozitív mozgásnál megadható!"));
            if (virt) {
                BG::Log(BG::L("Virtuális csomag kezelése."));
                if (!virtCikkek.contains(s.Cikk_Kod))
                    virtCikkek << s.Cikk_Kod;
                // The first virtual line of an article takes over all of its offers.
                BG::Log(BG::L("Ajánlás keresése a csomaghoz."));
                double atvett = 0;
                // With lines of 10 and 5 for one article and offers of 12 and 3, the first line
                // takes both offers, 15 in all, and the second finds none and adds 0. The saved
                // rows carry the other fields of that first line. erase returns the next position,
                // so the loop must not advance after it.
                for (auto it = F->Ajanlasok.begin(); it != F->Ajanlasok.end();) {
                    if (it->Cikk_Kod != s.Cikk_Kod) {
                        ++it;
                        continue;
                    }
                    BG::Log(BG::L("Új tétel felvétele."));
                    TMentesiSor a = s;
                    a.Csomag_Kod = it->Csomag_Kod;
                    a.Mennyiseg = BG::R4(it->Mennyiseg);
                    // A storno keeps the price that the line came with; any other issue takes the
                    // price of the offered package.
                    a.Ertek = Storno_Bizonylat_Generalasa ? s.Ertek : it->Ertek;
                    F->MentesiLista.push_back(a);
                    atvett = BG::R4(atvett + a.Mennyiseg);
                    BG::LogFmt(BG::L("Kód/mennyiség/szumma: %s/%f/%f"), {a.Csomag_Kod, a.Mennyiseg, atvett});
                    it = F->Ajanlasok.erase(it);
                    BG::Log(BG::L(" - mentve, törölve."));
                }
                BG::Log(BG::L("Ajánlás keresése vége."));
                ajanlott[s.Cikk_Kod] = BG::R4(ajanlott.value(s.Cikk_Kod) + atvett);
                igenyelt[s.Cikk_Kod] = BG::R4(igenyelt.value(s.Cikk_Kod) + s.Mennyiseg);
                BG::LogFmt(BG::L("Ajánlott/csomag mennyiségek: %f/%f"),
                       {ajanlott.value(s.Cikk_Kod), igenyelt.value(s.Cikk_Kod)});
            } else {
                BG::Log(BG::L("Normál csomag."));
                const TGenCsomagAdat& cs = letezo(s.Csomag_Kod);
                s.Ertek = csomagAr(cs, s.Cikk_Kod);
                F->MentesiLista.push_back(s);
            }
        }
    }
    BG::Log(BG::L("Lista feldolgozva, ellenőrzés"));
    // Checked after the loop, since single lines don't match their offers: in the example of 10
    // and 5 the first line has taken 15, and only the totals per article agree.
    for (int cikk : std::as_const(virtCikkek))
        if (ajanlott.value(cikk) != igenyelt.value(cikk))
            throw Exception(Format(BG::L("Az eredeti és a felajánlott mennyiség nem egyezik (%f <> %f)!"),
                                   {ajanlott.value(cikk), igenyelt.value(cikk)}));
    // The save reads the packages of the save list again, now under the locks.
    F->Pillanatkep = csomagok;
    BG::Log(BG::L("Virtuális csomag átváltás vége."));
}

// --- Writing lines and packages ----------------------------------------------------------------

void TTervixBizonylatGenerator::Csomaglista_Mentese()
{
    // Merges the save list into one line per article and price, inserts these lines, books the
    // quantities on the articles, and then makes or changes the packages and links them to the
    // lines in bizal_csomag. It runs under the locks. The price of a row is settled before the
    // merging, because the price decides which line the row belongs to.
    BG::Log(BG::L("Csomaglista mentése a tételhez."));
    TPgConnection* c = BG::Kapcsolat();
    BG::Log(BG::L("A tételek összevonása cikk és egységár alapján."));
    QList<int> valosak;
    // The snapshot holds the packages named in the buffer. What is missing from it are the
    // packages that came in as offers, and only those are read now.
    for (const TMentesiSor& s : F->MentesiLista) {
        int k = 0;
        if (!s.Pozitiv_Ujkent && BG::EgeszSzam(s.Csomag_Kod, k) && !F->Pillanatkep.contains(k))
            valosak << k;
    }
    if (!valosak.isEmpty())
        F->Pillanatkep.insert(BG::Csomagok_Olvasasa(valosak));
    const bool ubearbol = TervixCommonTools::KAdmParam.Bizonylat_Tetel_Ar_Az_UBEARbol;
    // Runs parallel to the save list: entry i is the position of the merged line for row i. The
    // save list must therefore not be reordered or shortened until the method ends.
    std::vector<int> osszevontIndex;
    osszevontIndex.reserve(F->MentesiLista.size());
    for (TMentesiSor& s : F->MentesiLista) {
        BG::Log(Format(BG::L("Csomag kód/mennyiség/érték/újként: %s/%f/%f/%s"),
                   {s.Csomag_Kod, s.Mennyiseg, s.Ertek, BG::IgenNem(s.Pozitiv_Ujkent)}));
        const bool virt = Ez_Virtualis_Csomag(s.Csomag_Kod);
        // From here on a virtual code is allowed only for a package that is still to be made. On
        // all other rows a real package must stand, and both contradictions stop the save.
        if (FIrany == 1 && s.Pozitiv_Ujkent) {
            if (!virt)
                throw Exception(Format(BG::L("Az adott tétel nem virtuális, hanem valós (%s)!"), {s.Csomag_Kod}));
        } else {
            if (virt)
                throw Exception(Format(BG::L("Az adott virtuális tétel (%s) nem lett átváltva valósra!"), {s.Csomag_Kod}));
            int k = 0;
            if (!BG::EgeszSzam(s.Csomag_Kod, k))
                throw Exception(Format(BG::L("Érvénytelen csomag kód (\"%s\")!"), {s.Csomag_Kod}));
            const auto it = F->Pillanatkep.constFind(k);
            // The price is set again from the snapshot, as offered packages have joined it. A
            // package in state 0, consignment or transfer, and a storno keep the price of the row.
            if (it != F->Pillanatkep.constEnd() && !Konszignacio_Vagy_Attarolas && it->Allapot != 0
                && !Storno_Bizonylat_Generalasa)
                s.Ertek = ubearbol ? GetCikkInfo(s.Cikk_Kod).Utolso_Beszerzesi_Ar : it->EgysegAr;
        }
        BG::LogFmt(BG::L("Cikk/Egységár/Mennyiség: %d/%f/%f"), {s.Cikk_Kod, s.Ertek, s.Mennyiseg});
        int idx = -1;
        // Prices are compared exactly. Rows of article 5 with 3 at 10, 4 at 10 and 1 at 12 give
        // two lines: 7 at 10 and 1 at 12.
        for (int i = 0; i < int(F->Osszevont.size()); ++i)
            if (F->Osszevont[i].Cikk_Kod == s.Cikk_Kod && F->Osszevont[i].Ertek == s.Ertek) {
                idx = i;
                break;
            }
        BG::Log(BG::L("Újként: ") + BG::IgenNem(idx < 0));
        if (idx < 0) {
            // A Bizal_Id of 0 marks a line that has not been booked yet. The booking loop below
            // relies on it to change the article once per line.
            F->Osszevont.push_back({s.Cikk_Kod, s.Ertek, 0, 0});
            idx = int(F->Osszevont.size()) - 1;
        }
        BG::Log(BG::L("Módosítás."));
        F->Osszevont[idx].Mennyiseg = BG::R4(F->Osszevont[idx].Mennyiseg + BG::R4(s.Mennyiseg));
        BG::LogFmt(BG::L("Új mennyiség: %f"), {F->Osszevont[idx].Mennyiseg});
        BG::Log(BG::L(" - kész."));
        osszevontIndex.push_back(idx);
    }
    BG::Log(BG::L("Összevonás vége."));

    const TDateTime datum = F->Fej->FieldByName(QStringLiteral("datum"))->AsDateTime();
    const bool tekercses = TervixCommonTools::IsTekercsesNyomda();
    // The packages of a purchase or an order receipt go to the label and putaway lists.
    auto cimkeListak = [&](const TMentesiSor& s, const TTervixCCSIRekord& info) {
        // Other receipts and all issues leave both lists alone. An article marked as automatic is
        // left out of them too, so it gets neither a label nor a putaway entry.
        if (FIrany == 1 && (FBeszerzes_Tipusu || Rendeles_Kod > 0)) {
            BG::LogFmt(BG::L("A csomag felvétele címke nyomtatáshoz: %s"), {s.Csomag_Kod});
            BG::LogFmt(BG::L("Cikk kód: %d"), {s.Cikk_Kod});
            BG::Log(BG::L("Automata cikk: ") + BG::IgenNem(info.Auto));
            if (!info.Auto) {
                BG::Log(BG::L("Címke nyomtatás tiltott: ") + BG::IgenNem(Cimke_Nyomtatas_Tiltott));
                if (!Cimke_Nyomtatas_Tiltott && !tekercses) {
                    BG::Log(BG::L("Listához adjuk."));
                    FCsomagKodLista_CimkeNyomtatashoz << s.Csomag_Kod;
                }
                BG::Log(BG::L("Csoportosítva a betárolási listához adjuk."));
                // The warehouse is stored as a number and read back as text. An empty one must be
                // "0" here, or the search below wouldn't find its own row again and would add one
                // for every package.
                const QString raktar = s.MRRaktar_Kod.isEmpty() ? QStringLiteral("0") : s.MRRaktar_Kod;
                QString hely = s.HelyKod;
                BG::Log(BG::L("Raktár / helykód: ") + raktar + BG::L(" / ") + hely);
                // In these warehouses the location of the line is dropped, so all packages of an
                // article end up in one row for the warehouse.
                if (FMagasRaktar_Tipusu_RaktarKodok.contains(raktar))
                    hely.clear();
                TTervixClientDataSet* b = F->Betarolas;
                bool megvan = false;
                // Article, warehouse and location together make up the key of a putaway row. A
                // match adds the package to the row found; otherwise a new row is started.
                for (b->First(); !b->Eof(); b->Next())
                    if (b->FieldByName(QStringLiteral("cikk_kod"))->AsInteger() == s.Cikk_Kod
                        && b->FieldByName(QStringLiteral("mrraktar_kod"))->AsString() == raktar
                        && b->FieldByName(QStringLiteral("helykod"))->AsString() == hely) {
                        megvan = true;
                        break;
                    }
                if (megvan) {
                    b->Edit();
                } else {
                    b->Append();
                    b->FieldByName(QStringLiteral("cikk_kod"))->SetAsInteger(s.Cikk_Kod);
                    b->FieldByName(QStringLiteral("mrraktar_kod"))->SetAsInteger(raktar.toInt());
                    b->FieldByName(QStringLiteral("helykod"))->SetAsString(hely);
                }
                TField* kodokMezo = b->FieldByName(QStringLiteral("csomag_kodok"));
                // The codes are separated by carriage returns. Trimming removes the one in front
                // of the first code, so 101 gives "101" and 102 after it gives "101\r102".
                // Csomag_Betarolasok takes the text apart again.
                kodokMezo->SetAsString((kodokMezo->AsString() + QLatin1Char('\r') + s.Csomag_Kod).trimmed());
                b->Post();
                BG::Log(BG::L(" - kész."));
            }
        }
    };
    // A receipt of new packages only makes them, their log rows and their
    // line packages together, in one statement where it can, after its lines.
    const bool egyben = FIrany == 1 && Szulo_Csomag_Kod <= 0
                        && std::all_of(F->MentesiLista.begin(), F->MentesiLista.end(),
                                       [](const TMentesiSor& s) { return s.Pozitiv_Ujkent; });
    // In the combined case this collects the line key of each row in the order of the save list,
    // which is how Uj_Csomagok_Letrehozasa_Tetelekhez matches keys and packages.
    std::vector<int> sorTetelek;
    // The articles of the lines: the rows the locks read, which nothing but
    // this save writes before it (read once more only when a line's article
    // is not among them); each line books its change on its article's row.
    // The rows' writes go to the server with the next statement.
    const std::unique_ptr<TTervixCikkData> zarolt(std::exchange(F->ZaroltCikkek, nullptr));
    // One of the two smart pointers owns the rows and cikkDS only points at them, so they are
    // freed on an exception too. The member was set to null when the rows were taken over, which
    // prevents a second delete after a failure.
    std::unique_ptr<TTervixCikkData> ujraolvasott;
    TTervixCikkData* cikkDS = zarolt && zarolt->Active() ? zarolt.get() : nullptr;
    // The locked rows are used only if they contain the article of every merged line. One missing
    // article sets the pointer to null, and all of them are read again.
    for (const TGenOsszevontTetel& o : F->Osszevont)
        if (cikkDS && !cikkDS->Locate(BG::L("kod"), o.Cikk_Kod))
            cikkDS = nullptr;
    // The fallback reads each article once, however many prices it has on the voucher.
    if (!cikkDS) {
        QStringList kodok;
        for (const TGenOsszevontTetel& o : F->Osszevont)
            if (!kodok.contains(QString::number(o.Cikk_Kod)))
                kodok << QString::number(o.Cikk_Kod);
        ujraolvasott = std::make_unique<TTervixCikkData>(this);
        cikkDS = ujraolvasott.get();
        cikkDS->SetSQLText(BG::L("select * from cikk where kod = any(cast(:kodok as integer[])) order by kod"));
        cikkDS->ParamByName(BG::L("kodok"))->SetAsString(BG::L("{") + kodok.join(QLatin1Char(',')) + BG::L("}"));
        cikkDS->Open();
    }
    TPgPostBatch kotegben(c);
    // The new lines in as few statements as the parameters allow, each line's
    // key taken below where its line is booked; the keys come from the
    // sequence in the order of the rows.
    std::vector<int> ujSorok(F->Osszevont.size(), 0);
    {
        // Holds positions in Osszevont, not the lines themselves, so that the keys can be written
        // back to the right place in ujSorok.
        std::vector<size_t> ujak;
        for (size_t j = 0; j < F->Osszevont.size(); ++j)
            if (F->Osszevont[j].Bizal_Id == 0)
                ujak.push_back(j);
        // Keeps a statement below the 65535 parameters that PostgreSQL accepts: 1000 rows need
        // 6000 with the key and 5000 without it.
        constexpr size_t soronkent = 1000;
        const QList<int> elore = std::exchange(F->Sor_Kodok_Elore, {});
        // The number of keys was estimated before the locks. If prices read again have split the
        // lines into more than that, the keys don't suffice and the insert below supplies all of
        // them; surplus keys are simply left unused.
        if (!ujak.empty() && ujak.size() <= soronkent && ujak.size() <= size_t(elore.size())) {
            // Keys taken ahead: the lines go with the next statement.
            QStringList helyek;
            QVariantList p;
            for (size_t j = 0; j < ujak.size(); ++j) {
                const TGenOsszevontTetel& o = F->Osszevont[ujak[j]];
                const int n = int(p.size());
                helyek << QStringLiteral("($%1, $%2, $%3, $%4, $%5, $%6)")
                              .arg(n + 1).arg(n + 2).arg(n + 3).arg(n + 4).arg(n + 5).arg(n + 6);
                // The order of the values must follow the column list of the insert. The
                // placeholders are numbered from the values already in the list, so the second row
                // starts at $7.
                p << elore[qsizetype(j)] << FElkeszult_Bizonylat_Kod << o.Cikk_Kod << o.Mennyiseg << o.Ertek
                  << Rendeles_Kod;
                ujSorok[ujak[j]] = elore[qsizetype(j)];
            }
            c->ExecSQLWithNext(QStringLiteral("insert into bizal (id, kod, cikk, mennyiseg, ertek, rendeles) values ")
                                   + helyek.join(QLatin1Char(',')),
                               p, int(ujak.size()));
            // An empty list tells the loop below that there is nothing left to insert.
            ujak.clear();
        }
        // Goes through the rows in blocks: 2300 lines are inserted as 0 to 999, 1000 to 1999 and
        // 2000 to 2299.
        for (size_t tol = 0; tol < ujak.size(); tol += soronkent) {
            const size_t ig = std::min(ujak.size(), tol + soronkent);
            QStringList helyek;
            QVariantList p;
            for (size_t j = tol; j < ig; ++j) {
                const TGenOsszevontTetel& o = F->Osszevont[ujak[j]];
                const int n = int(p.size());
                helyek << QStringLiteral("($%1, $%2, $%3, $%4, $%5)").arg(n + 1).arg(n + 2).arg(n + 3).arg(n + 4).arg(n + 5);
                p << FElkeszult_Bizonylat_Kod << o.Cikk_Kod << o.Mennyiseg << o.Ertek << Rendeles_Kod;
            }
            // Returns all new keys as one text. They are sorted by the number and not by the text,
            // which would put 10 before 9, and the j-th key is then taken for the j-th row of the
            // block.
            const QString sorok = QStringLiteral("with u as (insert into bizal (kod, cikk, mennyiseg, ertek, rendeles) values ")
                                  + helyek.join(QLatin1Char(','))
                                  + QStringLiteral(" returning id) select string_agg(cast(id as text), ',' order by id) from u");
            // The usual voucher's few lines go by a statement kept prepared on the session.
            const QStringList kodok = (ig - tol <= ElokeszitettSorokMax ? c->QueryRowPrepared(sorok, p).value(0)
                                                                        : c->QueryValue(sorok, p))
                                          .toString()
                                          .split(QLatin1Char(','));
            // Keys and rows are matched by position alone, so a different count would attach
            // packages to the wrong lines. The save stops instead.
            if (size_t(kodok.size()) != ig - tol)
                throw Exception(BG::L("Az összevont bizonylat tétel nem található!"));
            for (size_t j = tol; j < ig; ++j)
                ujSorok[ujak[j]] = kodok[int(j - tol)].toInt();
        }
    }
    for (size_t i = 0; i < F->MentesiLista.size(); ++i) {
        TMentesiSor& s = F->MentesiLista[i];
        if (osszevontIndex[i] < 0 || osszevontIndex[i] >= int(F->Osszevont.size()))
            throw Exception(BG::L("Az összevont bizonylat tétel nem található!"));
        TGenOsszevontTetel& o = F->Osszevont[osszevontIndex[i]];
        // True only for the first row of a merged line. The article is booked once with the total
        // of the line; further rows of the same line find the key already set and go on to their
        // package.
        if (o.Bizal_Id == 0) {
            BG::Log(Format(BG::L("Új rekord létrehozása a cikkhez/árhoz: %s/%f"), {QString::number(o.Cikk_Kod), o.Ertek}));
            BG::LogFmt(BG::L("Érték: %f"), {o.Ertek});
            BG::LogFmt(BG::L("Mennyiség: %f"), {o.Mennyiseg});
            BG::LogFmt(BG::L("Rendelés kód: %d"), {Rendeles_Kod});
            BG::Log(BG::L("Rekord másolás."));
            if (!cikkDS->Locate(BG::L("kod"), o.Cikk_Kod))
                throw Exception(Format(BG::L("A cikk nem létezik (kód: %d)!"), {o.Cikk_Kod}));
            // The call is given a copy, so the price of the merged line stays the one that was
            // inserted, whatever happens to the argument.
            double ertek = o.Ertek;
            cikkDS->Cikk_Mennyiseg_Modositasa(datum, FIrany, o.Mennyiseg, ertek, FBeszerzes_Tipusu);
            BG::Log(BG::L("Tétel mentés."));
            o.Bizal_Id = ujSorok[size_t(osszevontIndex[i])];
            BG::LogFmt(BG::L(" - kész, kódja: %d"), {o.Bizal_Id});
            BG::Log(BG::L("A rekord kód mentése az összevonási adatokhoz."));
            BG::Log(BG::L(" - kész."));
        }
        // Only new packages: this pass does nothing but book the articles and note the line keys.
        // The packages follow after the loop in one go.
        if (egyben) {
            sorTetelek.push_back(o.Bizal_Id);
            continue;
        }
        const TTervixCCSIRekord info = GetCikkInfo(s.Cikk_Kod);
        if (FIrany == 1) {
            BG::Log(BG::L("Csomag növelés, új: %1").arg(BG::IgenNem(s.Pozitiv_Ujkent)));
            if (s.Pozitiv_Ujkent) {
                BG::Log(BG::L("Új tétel létrehozása a semmiből."));
                // Replaces the virtual code in the row by the code of the new package. The link
                // row and the lists further down need that real code, so this has to happen before
                // them.
                Uj_Csomag_Letrehozasa_Tetelhez(s, o.Bizal_Id);
            } else {
                BG::Log(BG::L("Élő csomag mennyiség visszaemelése."));
                const int kod = s.Csomag_Kod.toInt();
                {
                    // A separate operator in a block of its own: the package is loaded, adjusted
                    // and closed before the shared operator takes up the same package for the
                    // return itself.
                    TTervixCsomagOperator op(this);
                    op.SetCsomagKod(kod);
                    op.Csomag_Betoltes(true);
                    TDataSet* ds = nullptr;
                    op.Megnyitas_Szerkesztesre(ds);
                    const int allapot = ds->FieldByName(QStringLiteral("allapot"))->AsInteger();
                    // A package in state 0 starts a new life. It is tied to this voucher's line,
                    // gets the price and the original quantity of the row, and loses its old
                    // warehouse and location.
                    if (allapot == 0) {
                        BG::Log(BG::L("Inaktív."));
                        QString kulso = ds->FieldByName(QStringLiteral("kulso_azo"))->AsString();
                        // While the package was inactive, its external id may have come into use
                        // elsewhere. On a clash the check changes kulso and adds a text to the
                        // duplicate log, and that newest text goes into the message.
                        if (Kulso_Azo_Egyezes_Kezelese(ds->FieldByName(QStringLiteral("csomag_azonosito"))->AsString(),
                                                       kulso, s.Cikk_Kod)) {
                            ds->FieldByName(QStringLiteral("kulso_azo"))->SetAsString(kulso);
                            TervixBizonylatGenerator::Tekercs_Azonosito_Duplikacio_Auto_Uzenet(
                                kod, FDuplikalt_Csomag_Naplok.value(FDuplikalt_Csomag_Naplok.size() - 1));
                        }
                        ds->FieldByName(QStringLiteral("allapot"))->SetAsInteger(1);
                        // Set to 0 because the quantity is booked by Csomag_Visszavetelezes
                        // afterwards. A remainder left here would count on top of it.
                        ds->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(0);
                        ds->FieldByName(QStringLiteral("eredeti_mennyiseg"))->SetAsFloat(s.Mennyiseg);
                        ds->FieldByName(QStringLiteral("besz_biz_tetel_id"))->SetAsInteger(o.Bizal_Id);
                        ds->FieldByName(QStringLiteral("egysegar"))->SetAsFloat(s.Ertek);
                        BG::Log(BG::L("Raktár- és helykód nullázása."));
                        ds->FieldByName(QStringLiteral("mrraktar_kod"))->SetAsInteger(0);
                        ds->FieldByName(QStringLiteral("helykod"))->SetAsString(QString());
                        BG::Log(BG::L("Csomag mentés."));
                        op.Csomag_Modositas();
                        BG::Log(BG::L("Kész."));
                    } else if (allapot == 50) {
                        // From state 50 only the state and the quantity are reset; line, price and
                        // location stay. In any other state the package is not changed at all
                        // before the return.
                        ds->FieldByName(QStringLiteral("allapot"))->SetAsInteger(1);
                        ds->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(0);
                        op.Csomag_Modositas();
                    }
                    op.Lezaras();
                }
                // Fetched only after the local operator was closed, so it loads the package with
                // the changes made above.
                TTervixCsomagOperator* kozos = TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
                kozos->SetCsomagKod(kod);
                kozos->Csomag_Visszavetelezes(s.Mennyiseg, false, o.Bizal_Id, s.Bontva, Konszignacio_Vagy_Attarolas,
                                              s.Ertek);
                BG::Log(BG::L("Csomag növelés kész."));
            }
        } else {
            BG::Log(BG::L("Csomag csökkentés/0 kód alapján."));
            // Only a direction of -1 takes something out of the package. With any other direction
            // that reaches this branch, the package stays as it is and only its link row is
            // written.
            if (FIrany == -1) {
                const int kod = s.Csomag_Kod.toInt();
                TTervixCsomagOperator* kozos = TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
                kozos->SetCsomagKod(kod);
                bool nullara = false;
                kozos->Csomag_Felhasznalas(s.Mennyiseg, false, o.Bizal_Id, false, Gyartaskozi_Kivezetes, nullara,
                                           FNe_Legyen_AllapotVisszaAllitas_Zerusnal, FArchivald_A_Kulso_Kodot);
                // Each package is listed once, even if several rows use it. The list is worked off
                // after the commit by Bizonylat_Elkeszulte_Utani_Muveletek.
                if (!info.Auto && !FKitarolnivalo_Csomagok_Kodjai.contains(s.Csomag_Kod))
                    FKitarolnivalo_Csomagok_Kodjai << s.Csomag_Kod;
                const auto& mr = TervixBizonylatGenerator::MagasRaktar();
                if (nullara && !Ne_Legyen_Ki_Be_Tarolas && mr.mrCsomagBetarolasiListanVan) {
                    BG::Log(BG::L("Csomag 0-ra csökkent. Betárolási listán van?"));
                    // A package that has just been used up needs no putaway any more. Clearing the
                    // entry is a convenience, so it runs in a savepoint and can't make the voucher
                    // fail.
                    Mentespontban(c, BG::L("Betárolási lista törlés"), [kod, &mr] {
                        if (mr.mrCsomagBetarolasiListanVan(1, kod)) {
                            BG::Log(BG::L("Betárolási listán van, onnan töröljük!"));
                            if (mr.mrCsomagBetarolasiListabolTorol)
                                mr.mrCsomagBetarolasiListabolTorol(1, kod, BG::L("elfogyott"));
                        }
                    });
                }
            }
            BG::Log(BG::L("Csomag csökkentés/0 kész."));
        }

        BG::Log(BG::L("A bizonylat csomag tétel létrehozása."));
        const QString kulcs = QString::number(o.Bizal_Id) + QLatin1Char('/') + s.Csomag_Kod;
        const auto meglevo = F->TetelCsomagok.constFind(kulcs);
        int tcKod = 0;
        if (meglevo != F->TetelCsomagok.constEnd()) {
            BG::Log(BG::L("Meglévő tétel."));
            tcKod = meglevo->first;
            // The new total is worked out in memory and written as it is, not added by the server.
            // The entry in TetelCsomagok must therefore be updated after each statement, or a
            // third row would start from an old total.
            const double uj = BG::R4(meglevo->second + BG::R4(s.Mennyiseg));
            QString sql = QStringLiteral("update bizal_csomag set mennyiseg = $1");
            // The package itself was changed earlier in this pass, so the subquery sees its
            // quantity after the movement.
            if (F->TetelCsomagAktMenny)
                sql += QStringLiteral(", csomag_akt_menny = (select mennyiseg from cikk_csomag where kod = $3)");
            sql += QStringLiteral(" where kod = $2");
            // The third value is added only when the text contains $3. The number of values has to
            // match the placeholders, or the server rejects the statement.
            QVariantList p{uj, tcKod};
            if (F->TetelCsomagAktMenny)
                p << s.Csomag_Kod.toInt();
            c->ExecSQL(sql, p);
            F->TetelCsomagok[kulcs].second = uj;
        } else {
            BG::Log(BG::L("Új tétel."));
            const int csomag = s.Csomag_Kod.toInt();
            TPgRowValues sor{{QStringLiteral("bizal_id"), o.Bizal_Id},
                             {QStringLiteral("csomag_kod"), csomag},
                             {QStringLiteral("mennyiseg"), BG::R4(s.Mennyiseg)},
                             {QStringLiteral("ertek"), s.Ertek}};
            // The package's quantity after this movement, read in the same statement.
            if (F->TetelCsomagAktMenny)
                sor.push_back(TPgColumnValue::Lookup(QStringLiteral("csomag_akt_menny"), QStringLiteral("cikk_csomag"),
                                                     QStringLiteral("mennyiseg"), QStringLiteral("kod"), csomag));
            // The column is named only for rows that have such an article. That is possible here
            // because each row has an insert of its own.
            if (F->TetelCsomagTaskaCikk && s.TaskaCikk_Kod > 0)
                sor.emplace_back(QStringLiteral("taskacikk_kod"), s.TaskaCikk_Kod);
            tcKod = PgInsertRow(c, QStringLiteral("bizal_csomag"), sor).toInt();
            F->TetelCsomagok.insert(kulcs, {tcKod, BG::R4(s.Mennyiseg)});
        }
        BG::LogFmt(BG::L(" - mentve, kód: %d"), {tcKod});

        cimkeListak(s, info);
    }
    // The packages are made before the lists are filled, because only then do the rows hold real
    // codes instead of virtual ones.
    if (egyben) {
        Uj_Csomagok_Letrehozasa_Tetelekhez(sorTetelek);
        for (const TMentesiSor& s : F->MentesiLista)
            cimkeListak(s, GetCikkInfo(s.Cikk_Kod));
    }
    BG::Log(BG::L("Csomaglista mentése a vége."));
    BG::Log(BG::L("Mentés kész, ellenőrzés."));
    BG::Log(BG::L("A tételek és altételek mentésének vége."));
}

// Makes the package for one row and writes its code back into the row. This path is for receipts
// that mix new and existing packages or have a parent package; receipts with nothing but new
// packages go through the combined method below.
void TTervixBizonylatGenerator::Uj_Csomag_Letrehozasa_Tetelhez(TMentesiSor& aSor, int aBizalId)
{
    BG::Log(BG::L("Új csomag létrehozás kezdete."));
    const TTervixCCSIRekord info = GetCikkInfo(aSor.Cikk_Kod);
    // A value given on the line takes precedence; the article's own is used only when the line has
    // none.
    const QString csk = aSor.CSK_Kod.isEmpty() ? info.CSK_Kod : aSor.CSK_Kod;
    int bizal = aBizalId;
    // With a parent, the new package takes over the parent's line as its origin and not the line
    // of this voucher. The link row in bizal_csomag is still written for this voucher's line.
    if (Szulo_Csomag_Kod > 0) {
        QVariant v;
        TervixQuery::GetSQLValue(QStringLiteral("select besz_biz_tetel_id from cikk_csomag where kod = :kod"),
                                 {QStringLiteral("kod")}, {Szulo_Csomag_Kod}, QString(), v);
        bizal = v.toInt();
    }
    // The ids were counted against the new rows beforehand. Running out of them means that the
    // counts no longer agree, and no package may be made without an id.
    if (F->Csomag_Azonositok.isEmpty())
        throw Exception(BG::L("Nincs előre lekért csomag azonosító!"));
    const QString azo = F->Csomag_Azonositok.takeFirst();
    QString kulso = aSor.Kulso_Azo;
    // Has to run before the package is made: the search would otherwise find the new package
    // itself as a clash. It may also change kulso, and the changed value is what gets stored.
    const bool csere = Kulso_Azo_Egyezes_Kezelese(azo, kulso, aSor.Cikk_Kod);
    int ujKod = 0;
    TTervixCsomagOperator* op = TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
    op->Csomag_Letrehozas(azo, 100, false, bizal, aSor.Cikk_Kod, BG::R4(aSor.Mennyiseg), aSor.Ertek, aSor.Bontva,
                          FBizonylat_Idopont, csk, QVariant(), QString(), Szulo_Csomag_Kod, kulso, ujKod,
                          aSor.Megjegyzesek, aSor.Lejarat_Datuma, aSor.Import_Info);
    // The message names the new package, so it can only be sent once its key is known.
    if (csere)
        TervixBizonylatGenerator::Tekercs_Azonosito_Duplikacio_Auto_Uzenet(
            ujKod, FDuplikalt_Csomag_Naplok.value(FDuplikalt_Csomag_Naplok.size() - 1));
    FLetrehozott_Csomag_Kodok.append({aSor.Csomag_Kod, ujKod});
    BG::Log(BG::L("Virtuálisból új valós: ") + aSor.Csomag_Kod + BG::L(" / ") + QString::number(ujKod));
    // The row is passed by reference. From here on the caller works with the real code.
    aSor.Csomag_Kod = QString::number(ujKod);
    BG::Log(BG::L("Új csomag létrehozás vége."));
}

// Makes all packages of a receipt together, in three passes: collect the data and settle the
// external ids, write packages and link rows, then put the new codes back into the save list.
// Element i of the save list, of aBizalIdk, of the new packages and of the returned codes always
// belongs to the same row.
void TTervixBizonylatGenerator::Uj_Csomagok_Letrehozasa_Tetelekhez(const std::vector<int>& aBizalIdk)
{
    BG::Log(BG::L("Új csomagok létrehozás kezdete."));
    TPgConnection* c = BG::Kapcsolat();
    std::vector<TTervixCsomagOperator::TUjCsomag> ujak;
    std::vector<int> duplikalt;   // the duplicate log of a package, -1 when none
    for (size_t i = 0; i < F->MentesiLista.size(); ++i) {
        const TMentesiSor& s = F->MentesiLista[i];
        const TTervixCCSIRekord info = GetCikkInfo(s.Cikk_Kod);
        if (F->Csomag_Azonositok.isEmpty())
            throw Exception(BG::L("Nincs előre lekért csomag azonosító!"));
        TTervixCsomagOperator::TUjCsomag u;
        u.Azonosito = F->Csomag_Azonositok.takeFirst();
        u.Kulso_Azo = s.Kulso_Azo;
        // The position of the log text is remembered, since the message can only be sent when the
        // package has a key, and more texts may have been added by then.
        duplikalt.push_back(Kulso_Azo_Egyezes_Kezelese(u.Azonosito, u.Kulso_Azo, s.Cikk_Kod)
                                ? int(FDuplikalt_Csomag_Naplok.size()) - 1
                                : -1);
        u.Bizonylat_Tetel_ID = aBizalIdk[i];
        u.Cikk_Kod = s.Cikk_Kod;
        u.Mennyiseg = BG::R4(s.Mennyiseg);
        u.EgysegAr = s.Ertek;
        u.Bontva = s.Bontva;
        u.CSK_Kod = s.CSK_Kod.isEmpty() ? info.CSK_Kod : s.CSK_Kod;
        u.Megj = s.Megjegyzesek;
        u.Lejarat_Datuma = s.Lejarat_Datuma;
        u.Import_Info = s.Import_Info;
        ujak.push_back(u);
    }
    // The line packages: the package's quantity after the movement is what it
    // was made with. With the keys taken ahead they go with the packages.
    auto tetelCsomag = [&](size_t i, int kod) {
        // The row is read by position, so the function gives the same result before the packages
        // are made, with a key drawn ahead, and after it, with the key returned.
        const TMentesiSor& s = F->MentesiLista[i];
        TPgRowValues sor{{QStringLiteral("bizal_id"), aBizalIdk[i]},
                         {QStringLiteral("csomag_kod"), kod},
                         {QStringLiteral("mennyiseg"), BG::R4(s.Mennyiseg)},
                         {QStringLiteral("ertek"), s.Ertek}};
        if (F->TetelCsomagAktMenny)
            sor.emplace_back(QStringLiteral("csomag_akt_menny"), BG::R4(ujak[i].Mennyiseg));
        // Unlike the single insert, the column is present in each row, as NULL where there is no
        // such article: the rows of a common insert need the same columns.
        if (F->TetelCsomagTaskaCikk)
            sor.emplace_back(QStringLiteral("taskacikk_kod"),
                             s.TaskaCikk_Kod > 0 ? QVariant(s.TaskaCikk_Kod) : QVariant());
        return sor;
    };
    TTervixCsomagOperator::TKiseroSorok tetelek{QStringLiteral("bizal_csomag"), {}};
    // Keys drawn ahead are used only if there is exactly one for each package. Otherwise the
    // packages get theirs on insertion, and the link rows have to wait for them.
    const bool elore = F->Csomag_Kodok_Elore.size() == qsizetype(ujak.size());
    if (elore)
        for (size_t i = 0; i < ujak.size(); ++i)
            tetelek.Sorok.push_back(tetelCsomag(i, F->Csomag_Kodok_Elore[qsizetype(i)]));
    int irt = 0;
    // With the keys known, the link rows travel along and irt receives the number written. Without
    // them the null pointer leaves irt at 0, and the separate insert below sets it.
    const QList<int> kodok = TervixBizonylatGenerator::Kozos_Csomag_Operator(true)->Csomagok_Letrehozasa(
        ujak, 100, FBizonylat_Idopont, F->Csomag_Kodok_Elore, elore ? &tetelek : nullptr, &irt);
    F->Csomag_Kodok_Elore.clear();
    for (size_t i = 0; i < F->MentesiLista.size(); ++i) {
        TMentesiSor& s = F->MentesiLista[i];
        const int kod = kodok[int(i)];
        // The position was stored in the first pass; -1 means that the external id of this package
        // had no clash.
        if (duplikalt[i] >= 0)
            TervixBizonylatGenerator::Tekercs_Azonosito_Duplikacio_Auto_Uzenet(kod, FDuplikalt_Csomag_Naplok.value(duplikalt[i]));
        FLetrehozott_Csomag_Kodok.append({s.Csomag_Kod, kod});
        BG::Log(BG::L("Virtuálisból új valós: ") + s.Csomag_Kod + BG::L(" / ") + QString::number(kod));
        s.Csomag_Kod = QString::number(kod);
        if (!elore)
            tetelek.Sorok.push_back(tetelCsomag(i, kod));
    }
    if (!elore)
        irt = PgInsertRows(c, QStringLiteral("bizal_csomag"), tetelek.Sorok);
    // Checks both ways of writing at once. Too few link rows would leave packages without a
    // connection to their voucher, so the save is stopped.
    if (irt != int(F->MentesiLista.size()))
        throw Exception(BG::L("A bizonylat csomag tételek mentése nem sikerült!"));
    BG::Log(BG::L("Új csomagok létrehozás vége."));
}

// Looks for live packages with a similar external id. Idle ones are archived to free the id; if
// any other remains, the new id gets a prefix. It returns true only in that case, and then exactly
// one text was added to FDuplikalt_Csomag_Naplok, which is why the callers may take its last
// entry. With false, vKulso_Azo is unchanged.
bool TTervixBizonylatGenerator::Kulso_Azo_Egyezes_Kezelese(const QString& aAzo, QString& vKulso_Azo, int aCikk_Kod)
{
    if (!TervixCommonTools::IsTekercsesNyomda())
        return false;
    const QString kulso = vKulso_Azo.trimmed();
    const int hossz = TervixCommonTools::KAdmParam.Tekercs_VonalKod_Parameterek.Vonalkod_Hossza;
    // An id shorter than the set barcode length isn't checked. The test for an empty text is
    // separate, so that it also holds when the length is set to 0.
    const bool hosszOk = !kulso.isEmpty() && kulso.size() >= hossz;
    const bool arch = kulso.startsWith(QLatin1String("ARCH"), Qt::CaseInsensitive);
    const bool dup = kulso.startsWith(QLatin1String("DUP"), Qt::CaseInsensitive);
    const bool kell = hosszOk && !arch && !dup;
    BG::Log(BG::L("Új csomag: ") + BG::IgenNem(true) + BG::L(" | ") + BG::L("Külső azo: ") + kulso + BG::L(" | ") + BG::L("Hossz ok: ")
        + BG::IgenNem(hosszOk) + BG::L(" | ") + BG::L("Már archivált: ") + BG::IgenNem(arch) + BG::L(" | ") + BG::L("Már duplikált: ")
        + BG::IgenNem(dup) + BG::L(" | ") + BG::L("Szükséges a vizsgálat: ") + BG::IgenNem(kell));
    // Ids that already carry one of the two prefixes have been dealt with and are not prefixed
    // again. The article is looked up only when the id itself calls for a check.
    if (!kell || GetCikkInfo(aCikk_Kod).Csomag_Tipus != 100)
        return false;
    BG::Log(BG::L("Sarzs és vizsgálandó. Hasonló azonosítók keresése."));
    TPgQuery q;
    q.SetConnection(BG::Kapcsolat());
    q.SetSQLText(QStringLiteral(
        "select kod, csomag_azonosito, kulso_azo, allapot, mennyiseg, letrehozva, modositva from cikk_csomag"
        " where kulso_azo like :minta escape '\\' and allapot in (1, 5, 60, 70, 72, 90, 92) order by kod"));
    // Only the first 8 characters go into the pattern, so ids that begin alike and differ later
    // also count as similar.
    q.ParamByName(QStringLiteral("minta"))->SetValue(TervixQuery::SQLLikeMinta(kulso.left(8), false, true));
    q.Open();
    BG::Log(BG::L("Rekordszám: ") + QString::number(q.RecordCount()));
    QString vizsgalat;
    QStringList archivalando;
    bool utkozes = false;
    for (; !q.Eof(); q.Next()) {
        auto s = [&q](const char* n) { return q.FieldByName(QString::fromLatin1(n))->AsString(); };
        vizsgalat += BG::L("\r\n") + BG::L("ID: ") + s("kod") + BG::L(", azo: ") + s("csomag_azonosito") + BG::L(", külső azo: ")
                     + s("kulso_azo") + BG::L(", állapot: ") + s("allapot") + BG::L(", mennyiség: ") + s("mennyiseg")
                     + BG::L(", létrehozva: ") + s("letrehozva") + BG::L(", módosítva: ") + s("modositva");
        bool archiv = false;
        // A package that still has stock is never archived, however old it is. It counts as a
        // clash.
        if (BG::R4(q.FieldByName(QStringLiteral("mennyiseg"))->AsFloat()) != 0) {
            BG::Log(BG::L("Van még rajta mennyiség, nem archiválható!"));
        } else {
            TField* mod = q.FieldByName(QStringLiteral("modositva"));
            const double letrehozva = q.FieldByName(QStringLiteral("letrehozva"))->AsDateTime();
            // Differences of dates are in days, so times 24 gives hours. A package that was never
            // modified must be more than 90 days old (2160 hours), any other unmodified for more
            // than 45 days (1080 hours). Changed 50 days ago gives 1200 and is archived; 40 days
            // ago gives 960 and stays a clash.
            if (mod->IsNull())
                archiv = (FBizonylat_Idopont - letrehozva) * 24.0 > 2160.0;
            else
                archiv = (FBizonylat_Idopont - mod->AsDateTime()) * 24.0 > 1080.0;
        }
        vizsgalat += BG::L(", KELL ARCHIVÁLNI: ") + (archiv ? QStringLiteral("IGEN") : QStringLiteral("NEM"));
        // Every package found goes one way or the other. A single one that can't be archived is
        // enough to have the new id renamed.
        if (archiv)
            archivalando << s("kod");
        else
            utkozes = true;
    }
    BG::Log(BG::L("Vizsgálati napló:") + vizsgalat);
    QString archNaplo;
    // Done even when another package still clashes: the idle ones give up their id in any case,
    // and the report becomes part of the duplicate text below.
    if (!archivalando.isEmpty()) {
        int atall = 0, kihagy = 0;
        TervixBizonylatGenerator::Kulso_Azonositok_Archivalasa(archivalando, atall, kihagy, archNaplo);
        FArchivalt_Csomag_Naplok << archNaplo;
    }
    BG::Log(BG::L("Van nem archivált, de ütköző elem: ") + BG::IgenNem(utkozes));
    if (utkozes) {
        // The new text begins with "DUP", which the check at the top recognises, so the id is not
        // renamed a second time when it comes by again.
        const QString uj = BG::L("DUP - ") + kulso;
        const QString szoveg = aAzo + BG::L(": ") + BG::L("Duplikált külső azonosító: ") + kulso + BG::L(" - átnevezve erre: ")
                               + uj + BG::L("\r\n") + BG::L("Vizsgálati napló: ") + vizsgalat + BG::L("\r\n") + BG::L("Arch. napló:")
                               + BG::L("\r\n") + archNaplo;
        FDuplikalt_Csomag_Naplok << szoveg;
        BG::Log(szoveg);
        vKulso_Azo = uj;
    }
    BG::Log(BG::L("Külső azo egyezés kezelve."));
    return utkozes;
}

// Writes a description of the saved purchase voucher, as read back from the tables, to the general
// log. Reading and writing have a savepoint each, and neither can make the voucher fail.
void TTervixBizonylatGenerator::Beszerzesi_Bizonylat_Naplozasa()
{
    BG::Log(BG::L("Beszerzési bizonylat naplózás kezdete."));
    TPgConnection* c = BG::Kapcsolat();
    // Declared outside the steps and extended line by line, so what was collected before an error
    // is still there for the log entry.
    QString szoveg = BG::L("Beszerzési bizonylat. Kód / szám: ") + QString::number(FElkeszult_Bizonylat_Kod) + BG::L(" / ")
                     + FElkeszult_Bizonylat_Szam;
    Mentespontban(c, BG::L("Beszerzési bizonylat naplózás"), [&] {
        // The inner handler adds a log line and throws again. Without the second throw the wrapper
        // would not learn of the failure from the step itself.
        try {
            const bool van = TervixQuery::SQLHasRows(QStringLiteral("select 1 from bizfo where kod = :kod"),
                                                     {QStringLiteral("kod")}, {FElkeszult_Bizonylat_Kod});
            szoveg += BG::L("\r\n") + (van ? BG::L("Fej betöltve.") : BG::L("Nem található a bizonylat fej."));
            TPgQuery t;
            t.SetConnection(c);
            t.SetSQLText(QStringLiteral("select * from bizal where kod = :kod order by id"));
            t.ParamByName(QStringLiteral("kod"))->SetValue(FElkeszult_Bizonylat_Kod);
            t.Open();
            szoveg += BG::L("\r\n") + BG::L("Tételek száma: ") + QString::number(t.RecordCount());
            for (; !t.Eof(); t.Next()) {
                auto s = [&t](const char* n) { return t.FieldByName(QString::fromLatin1(n))->AsString(); };
                szoveg += BG::L("\r\n") + BG::L("Tétel: ") + BG::L(" ID: ") + s("id") + BG::L("; Cikk: ") + s("cikk") + BG::L("; DB: ")
                          + s("mennyiseg") + BG::L("; Eár: ") + s("ertek") + BG::L("; Rendelés: ") + s("rendeles");
                // A new query for each line, nested in the loop over the lines, so the outer
                // result keeps its position.
                TPgQuery p;
                p.SetConnection(c);
                p.SetSQLText(QStringLiteral("select * from bizal_csomag where bizal_id = :bid order by kod"));
                p.ParamByName(QStringLiteral("bid"))->SetValue(t.FieldByName(QStringLiteral("id"))->AsInteger());
                p.Open();
                szoveg += BG::L("\r\n") + BG::L("\tCsomagok: ") + QString::number(p.RecordCount());
                for (; !p.Eof(); p.Next()) {
                    auto ps = [&p](const char* n) { return p.FieldByName(QString::fromLatin1(n))->AsString(); };
                    szoveg += BG::L("\r\n") + BG::L("\t\t") + BG::L("Csomag: ") + BG::L(" ID: ") + ps("kod") + BG::L("; Csomag kód: ")
                              + ps("csomag_kod") + BG::L("; DB: ") + ps("mennyiseg") + BG::L("; Érték: ") + ps("ertek");
                }
            }
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(Uzenet(e));
            throw;
        }
    });
    szoveg += BG::L("\r\n");
    // In a savepoint of its own, so that the entry is written even when reading the voucher back
    // has failed and was rolled back.
    Mentespontban(c, BG::L("Beszerzési bizonylat naplózás"), [&] {
        Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(TervixCommonTools::AktUserKod, BG::L("BESZERZÉSI BIZONYLAT"),
                                                   QString::number(FElkeszult_Bizonylat_Kod), szoveg);
    });
    BG::Log(BG::L("Beszerzési bizonylat naplózás vége."));
}

// --- Customer-system import -----------------------------------------------------------------------

void TTervixBizonylatGenerator::Import_Foglalasok_Torlese()
{
    // Releases the reservations of the packages named on an import issue, in three places: on the
    // packages, on the active rows that link them to loads, and on the loads themselves. Virtual
    // lines name no package yet and are passed over.
    TPgConnection* c = BG::Kapcsolat();
    QList<int> kodok;
    QStringList sz;
    TDataSet* t = F->Tetel;
    for (t->First(); !t->Eof(); t->Next()) {
        int k = 0;
        // The conversion fills k only as part of this test, and a package on several lines is
        // listed once.
        if (BG::EgeszSzam(t->FieldByName(QStringLiteral("csomag_kod"))->AsString(), k) && !kodok.contains(k)) {
            kodok << k;
            sz << QString::number(k);
        }
    }
    BG::Log(BG::L("A csomag számított foglalások törlése: ") + sz.join(QLatin1Char(',')));
    if (kodok.isEmpty())
        return;
    const QString tomb = KodTomb(kodok);
    int n = c->ExecSQL(QStringLiteral("update cikk_csomag set szamitott_foglalas = 0"
                                      " where kod = any(cast($1 as integer[]))"),
                       {tomb});
    BG::Log(BG::L("Ennyit érintett: ") + QString::number(n));
    BG::Log(BG::L("Csomagokhoz tartozó terhelések keresése."));
    // An editable query with key and sequence instead of a plain update, so each row can be given
    // its modification data before it is posted. Only rows in state 1 are read.
    TTervixQuery* tq = CreateTervixQuery(nullptr,
                                         QStringLiteral("select * from terhel_csomag where allapot = 1"
                                                        " and csomag_kod = any(cast(:kodok as integer[])) order by kod"),
                                         true, QStringLiteral("kod"), QStringLiteral("terhel_csomag_kod_seq"));
    // The query was created with a null owner, so nothing else would free it. The smart pointer
    // does, also when a later step throws.
    std::unique_ptr<TTervixQuery> tqTulaj(tq);
    tq->SetUpdatingTable(QStringLiteral("terhel_csomag"));
    tq->ParamByName(QStringLiteral("kodok"))->SetValue(tomb);
    tq->Open();
    BG::Log(BG::L("Ennyi tartozik hozzá: ") + QString::number(tq->RecordCount()));
    QList<int> terhelesek;
    QStringList tsz;
    for (tq->First(); !tq->Eof(); tq->Next()) {
        // The loads are collected along the way, each of them once, as several packages may belong
        // to the same load. They are updated together after the loop.
        const int tk = tq->FieldByName(QStringLiteral("terhel_kod"))->AsInteger();
        if (!terhelesek.contains(tk)) {
            terhelesek << tk;
            tsz << QString::number(tk);
        }
        tq->Edit();
        tq->FieldByName(QStringLiteral("allapot"))->SetAsInteger(10);
        TervixBizonylatGenerator::Modositasi_Adatok_Kitoltese(tq);
        tq->Post();
    }
    BG::Log(BG::L("Terhelések módosítása: ") + tsz.join(QLatin1Char(',')));
    // No loads, no statement; the log then reports 0 rows.
    n = terhelesek.isEmpty() ? 0
                             : c->ExecSQL(QStringLiteral("update terhel set szamitott_foglalas = 0"
                                                         " where kod = any(cast($1 as integer[]))"),
                                          {KodTomb(terhelesek)});
    BG::Log(BG::L(" - kész. Ennyit érintett: ") + QString::number(n));
    BG::Log(BG::L("A terhelésekről levezettük a csomagokat."));
}

bool TTervixBizonylatGenerator::Import_Kivezetes_Korrekciok()
{
    // Works from the save list and not from the buffer, so packages that came in as offers for
    // virtual lines are covered as well.
    TPgConnection* c = BG::Kapcsolat();
    BG::Log(BG::L("Dzúm kivezetés korrekciók."));
    QList<int> kodok;
    QStringList sz;
    for (const TMentesiSor& s : F->MentesiLista) {
        int k = 0;
        if (BG::EgeszSzam(s.Csomag_Kod, k) && !kodok.contains(k)) {
            kodok << k;
            sz << QString::number(k);
        }
    }
    BG::Log(BG::L("A régi csomagok külső azonosító és állapot beállítása: ") + sz.join(QLatin1Char(',')));
    // coalesce is needed because joining a text to NULL gives NULL and the mark would be lost.
    // 'AB12' becomes 'ARCHÍV - AB12'. A text that begins with "ARCH" is also recognised by
    // Kulso_Azo_Egyezes_Kezelese, which then leaves it alone.
    const int n = kodok.isEmpty()
                      ? 0
                      : c->ExecSQL(QStringLiteral("update cikk_csomag set kulso_azo = 'ARCHÍV - ' || coalesce(kulso_azo, ''),"
                                                  " allapot = 10, szamitott_foglalas = 0"
                                                  " where kod = any(cast($1 as integer[]))"),
                                   {KodTomb(kodok)});
    BG::Log(BG::L(" - kész. Ennyit érintett: ") + QString::number(n));
    BG::Log(BG::L("Dzúm kivezetés korrekciók készen vannak."));
    // The result says that the correction has run, not that it found packages: it is true even for
    // an empty list, and the caller then skips the storno archiving.
    return true;
}

void TTervixBizonylatGenerator::Csomag_Kodok_Archivalasa()
{
    // Passes each real package of the save list once to the common archiving routine. It runs
    // after the lines were saved, so new packages already have their real codes.
    BG::Log(BG::L("Csomag kódok archiválása."));
    QStringList kodok;
    for (const TMentesiSor& s : F->MentesiLista) {
        int k = 0;
        if (BG::EgeszSzam(s.Csomag_Kod, k) && !kodok.contains(s.Csomag_Kod))
            kodok << s.Csomag_Kod;
    }
    int atall = 0, kihagy = 0;
    QString jelentes;
    TervixBizonylatGenerator::Kulso_Azonositok_Archivalasa(kodok, atall, kihagy, jelentes);
    BG::Log(jelentes);
    BG::Log(BG::L("Átállítva / kihagyva: ") + QString::number(atall) + BG::L(" / ") + QString::number(kihagy));
}

// --- After the commit --------------------------------------------------------------------------

void TTervixBizonylatGenerator::Bizonylat_Elkeszulte_Utani_Muveletek(bool aCsendes)
{
    // Runs when the voucher is committed and can't be undone any more. Most failures are therefore
    // only logged. A code of 0 means that there is no saved voucher, and everything is skipped.
    BG::Log(BG::L("Bizonylat elkészülte funkció eleje."));
    if (FElkeszult_Bizonylat_Kod <= 0) {
        BG::Log(BG::L("Bizonylat elkészülte funkció vége."));
        return;
    }
    if (F->TerhelesValtozas.Valtozas_Tortent)
        TervixCommonTools::TerhelesAllapotNaplo(F->TerhelesValtozas.Terheles_Kod, F->TerhelesValtozas.Uj_Allapot);
    // Re-accumulation and posting were queued with the voucher; they run here
    // once the voucher is committed, and are retried later when they fail.
    BG::Log(BG::L("Újrahalmozás."));
    BG::Log(BG::L("Feladások."));
    // An error in the queued work must not look like a failed save to the user, so it goes to the
    // log and the remaining steps still run.
    try {
        KeszletUtomunka::Feldolgozas();
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(BG::L("Utómunka hiba: ") + Uzenet(e));
    }
    BG::Log(BG::L(" - kész."));
    // During this kind of stocktaking nothing is printed and no package is put on a putaway or
    // picking list.
    if (!Magasraktari_Leltarozas) {
        const bool komissios = TervixCommonTools::ExeProgramKod() == QLatin1String(KomissiosModul);
        if (!aCsendes) {
            if (!komissios && TervixBizonylatGenerator::Keszlet_Bizonylat_Nyomtatas_Proc) {
                BG::Log(BG::L("Készletbizonylat nyomtatása."));
                TervixBizonylatGenerator::Keszlet_Bizonylat_Nyomtatas_Proc(FElkeszult_Bizonylat_Kod, false);
            }
            bool azonosito = false;
            // In this profile the question is asked for receipts only: the direction is tested
            // first, so an issue doesn't open the dialog. Elsewhere only purchases count, where
            // the setting 1 prints without asking, 2 asks and any other value prints nothing.
            if (TNyomdaProfil::Aktualis().Csalad1()) {
                azonosito = FIrany == 1 && frmTervixMsgDialog::TervixQuestion(BG::L("Nyomtat azonosító lapot?"));
            } else if (FBeszerzes_Tipusu) {
                const int k = TervixCommonTools::KAdmParam.kellazonosito;
                azonosito = k == 1 || (k == 2 && frmTervixMsgDialog::TervixQuestion(BG::L("Nyomtat azonosító lapot?")));
            }
            if (azonosito && StockItemsHooks.Cikk_Azonosito_Lap_Nyomtatas_Proc) {
                BG::Log(BG::L("Azonosító nyomtatás."));
                // A printer error is logged and goes no further, as labels and storage lists are
                // still to come.
                try {
                    StockItemsHooks.Cikk_Azonosito_Lap_Nyomtatas_Proc(FElkeszult_Bizonylat_Kod, true);
                } catch (const std::exception& e) {
                    TervixNaplo::NaplozHiba(BG::L("Nyomtatási hiba: ") + Uzenet(e));
                }
            }
        }
        BG::Log(BG::L("Ne legyen ki/betárolás: ") + BG::IgenNem(Ne_Legyen_Ki_Be_Tarolas));
        // Consignment and transfer get neither labels nor putaway. The picking list further down
        // is filled for them too, since it depends only on Ne_Legyen_Ki_Be_Tarolas.
        if (!Konszignacio_Vagy_Attarolas) {
            BG::Log(BG::L("Van milyen címkét nyomtatni: ") + BG::IgenNem(!FCsomagKodLista_CimkeNyomtatashoz.isEmpty()));
            if (!FCsomagKodLista_CimkeNyomtatashoz.isEmpty()
                && TervixBizonylatGenerator::MagasRaktar().Csomag_Cimkek_Nyomtatasa)
                TervixBizonylatGenerator::MagasRaktar().Csomag_Cimkek_Nyomtatasa(FCsomagKodLista_CimkeNyomtatashoz);
            if (!Ne_Legyen_Ki_Be_Tarolas) {
                BG::Log(BG::L("Betárolási lista rekordok: ") + BG::IgenNem(F->Betarolas->RecordCount() == 0));
                if (F->Betarolas->RecordCount() > 0)
                    Csomag_Betarolasok();
            }
        }
        if (!Ne_Legyen_Ki_Be_Tarolas) {
            BG::Log(BG::L("Kitárolnivaló csomagok száma: ") + QString::number(FKitarolnivalo_Csomagok_Kodjai.size()));
            if (!FKitarolnivalo_Csomagok_Kodjai.isEmpty()) {
                BG::Log(BG::L("Kitárolnivaló csomagok kitárolása."));
                // After the voucher's commit: the list entries are work of their own.
                TPgTransaction tr(BG::Kapcsolat());
                // All packages are entered in one transaction: an exception on one of them leaves
                // before the commit, so the list isn't left half filled.
                for (const QString& k : std::as_const(FKitarolnivalo_Csomagok_Kodjai))
                    TervixBizonylatGenerator::Csomag_Kitarolasi_Listara(tr, k.toInt(), false, false, 1, QString(), -1);
                tr.Commit();
            }
        }
    }
    BG::Log(BG::L("Bizonylat elkészülte funkció vége."));
}

void TTervixBizonylatGenerator::Csomag_Betarolasok()
{
    // Hands over the rows collected in Csomaglista_Mentese, one call for each combination of
    // article, warehouse and location. The hook is optional; without it the rows are only logged.
    BG::Log(BG::L("A csomag betárolások kezdete."));
    const bool komissios = TervixCommonTools::ExeProgramKod() == QLatin1String(KomissiosModul);
    TTervixClientDataSet* b = F->Betarolas;
    for (b->First(); !b->Eof(); b->Next()) {
        const QString raktar = b->FieldByName(QStringLiteral("mrraktar_kod"))->AsString();
        const QString hely = b->FieldByName(QStringLiteral("helykod"))->AsString();
        QString kodok = b->FieldByName(QStringLiteral("csomag_kodok"))->AsString();
        // Turns the stored separator into commas, for the log line as well as for the split below:
        // "101\r102" becomes "101,102" and then a list of two codes.
        kodok.replace(QLatin1Char('\r'), QLatin1Char(','));
        BG::Log(BG::L("Raktár kód: ") + raktar + BG::L("\r") + BG::L("Helykód: ") + hely + BG::L("\r") + BG::L("Csomagkódok: ") + kodok);
        BG::Log(BG::L("Betárolási lista hívása."));
        // The handler sits inside the loop, so a row that fails is logged and shown to the user
        // while the next rows are still put away.
        try {
            const auto& mr = TervixBizonylatGenerator::MagasRaktar();
            if (mr.mrCsomagBetarolasiListahozAd)
                mr.mrCsomagBetarolasiListahozAd(1, kodok.split(QLatin1Char(','), Qt::SkipEmptyParts), this, hely,
                                                false, raktar.toInt(), komissios);
            BG::Log(BG::L(" - betárolás kész."));
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(Uzenet(e));
            frmTervixMsgDialog::TervixErrorMessage(Uzenet(e));
        }
    }
    BG::Log(BG::L("A csomag betárolások vége."));
}
